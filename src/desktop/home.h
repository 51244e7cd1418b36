#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The folder that stands in for the phone's storage, opened for the engine and held against other games for as long as
// this object lives.
class Home {
 public:
  // "$XDG_DATA_HOME/varrow". Throws a LaunchError when the environment names no such place.
  static std::filesystem::path DefaultFolder();

  // A new home makes up its device id from `idSeed`. Throws a LaunchError for a folder that is unusable or in use.
  Home(const std::filesystem::path& folder, int64_t idSeed);

  const std::filesystem::path& Folder() const { return folder; }
  std::filesystem::path PluginFolder() const { return folder / "plugin"; }
  const std::string& DeviceId() const { return deviceId; }

 private:
  // The system lifts it when the process ends, however that happens.
  class Lock {
   public:
    explicit Lock(const std::filesystem::path& folder);
    Lock(const Lock&) = delete;
    ~Lock();

   private:
    int descriptor;
  };

  std::filesystem::path folder;
  Lock lock;
  std::string deviceId;
};
