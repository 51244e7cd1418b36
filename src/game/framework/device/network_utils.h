#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/task.h"

namespace Network::Utils {

inline constexpr const char* kPingAddress = "9.9.9.9";
inline constexpr const char* kTimeServer = "pool.ntp.org";
inline constexpr int kTimePort = 123;

// Whether the device reports any network. Logs when it does not.
bool IsInternetReachable();
// Whether a ping is answered within a second. It always takes that second.
Task<bool> IsInternetConnected(std::string address = kPingAddress);
// The local time by a time server. Blocks for up to 3 s, and throws when no whole answer comes.
DateTime GetNetworkTime(const std::string& server = kTimeServer, int port = kTimePort);

uint32_t SwapEndianness(uint64_t value);  // of the low four bytes

}  // namespace Network::Utils
