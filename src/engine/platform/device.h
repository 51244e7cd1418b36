#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Device {

// Of this process, in bytes.
struct MemoryUse {
  int64_t allocated = 0;
  int64_t reserved = 0;  // taken from the system; at least what is allocated
};

// The shell's side. As it stands, it is a device that tells nothing about itself.
class Service {
 public:
  virtual ~Service() = default;

  virtual std::string UniqueId() { return {}; }     // the same in every run
  virtual std::string Description() { return {}; }  // model and operating system
  virtual int SystemMemoryMb() { return 0; }
  virtual int GraphicsMemoryMb() { return 0; }
  virtual MemoryUse Memory() { return {}; }
  virtual bool NetworkReachable() { return false; }  // some network is up; it need not lead anywhere
  virtual void KeepScreenAwake(bool /*awake*/) {}
};

void Install(std::shared_ptr<Service> service);
Service& Get();

}  // namespace Device

// What the application's package says about it. The shell sets it before the game starts.
struct AppInfo {
  static void Set(AppInfo info);
  static const AppInfo& Get();

  std::string identifier;  // "com.example.game"
  std::string productName;
  std::string version;
};
