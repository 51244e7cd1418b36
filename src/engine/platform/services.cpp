// Holds whichever implementation the shell has installed for each device service.

#include "engine/platform/device.h"
#include "engine/platform/intents.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/vibrator.h"

namespace {

// Each type gets a slot of its own, so the Service classes of the different namespaces never meet.
// The pointer is never destroyed, so code that runs at exit can still use it.
template <class T>
std::shared_ptr<T>& Slot() {
  static auto& installed = *new std::shared_ptr<T>;
  return installed;
}

// The default is made on first use and then stays. Installing null empties the slot, so the next
// Get makes a default again.
template <class T>
T& InstalledOrDefault() {
  if (!Slot<T>()) Slot<T>() = std::make_shared<T>();
  return *Slot<T>();
}

}  // namespace

void Device::Install(std::shared_ptr<Service> service) { Slot<Service>() = std::move(service); }
Device::Service& Device::Get() { return InstalledOrDefault<Service>(); }

void Intents::Install(std::shared_ptr<Service> service) { Slot<Service>() = std::move(service); }
Intents::Service& Intents::Get() { return InstalledOrDefault<Service>(); }

void LocalNotifications::Install(std::shared_ptr<Service> service) { Slot<Service>() = std::move(service); }
LocalNotifications::Service& LocalNotifications::Get() { return InstalledOrDefault<Service>(); }

void Vibrator::Install(std::shared_ptr<Service> service) { Slot<Service>() = std::move(service); }
Vibrator::Service& Vibrator::Get() { return InstalledOrDefault<Service>(); }

// Assigns into the object already held, so references from an earlier Get stay good and show the
// new values.
void AppInfo::Set(AppInfo info) { InstalledOrDefault<AppInfo>() = std::move(info); }
const AppInfo& AppInfo::Get() { return InstalledOrDefault<AppInfo>(); }
