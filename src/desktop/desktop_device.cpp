/*
 * Answers the engine's questions about the device from the system's own calls and from SDL.
 * Nothing is cached, so the memory and the network are looked up afresh on each call.
 */
#include "desktop/desktop_device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>

std::string DesktopDevice::Description() {
  utsname system{};
  if (uname(&system) != 0) return "Desktop";
  return fmt::format("Desktop {}, {} {}", system.machine, system.sysname, system.release);
}

int DesktopDevice::SystemMemoryMb() { return SDL_GetSystemRAM(); }

Device::MemoryUse DesktopDevice::Memory() {
  // Blocks that the allocator maps one by one are counted in `hblkhd`, apart from the heap proper,
  // so they are added to both figures.
  const struct mallinfo2 heap = mallinfo2();
  return {.allocated = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
          .reserved = static_cast<int64_t>(heap.arena + heap.hblkhd)};
}

bool DesktopDevice::NetworkReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
    // An interface may have no address, and then counts as neither family.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    reachable = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable;
}

void DesktopDevice::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
