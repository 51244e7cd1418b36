/*
 * Declares the desktop's side of the device interface: the id is handed in and kept unchanged,
 * while the rest is left to the system.
 */
#pragma once

#include "engine/platform/device.h"

// Tells the game about this computer.
class DesktopDevice final : public Device::Service {
 public:
  explicit DesktopDevice(std::string id) : id(std::move(id)) {}

  std::string UniqueId() override { return id; }
  std::string Description() override;
  int SystemMemoryMb() override;
  Device::MemoryUse Memory() override;
  bool NetworkReachable() override;
  void KeepScreenAwake(bool awake) override;

 private:
  std::string id;
};
