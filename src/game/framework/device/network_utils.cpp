/*
 * Offers three separate checks that share no state: the device's own report, a ping, and a time
 * server's clock. The first answers at once, the second suspends its task, and the third blocks
 * its caller.
 */
#include "game/framework/device/network_utils.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/datagram.h"
#include "engine/platform/device.h"
#include "game/framework/storage/buffer_reader.h"

namespace Network::Utils {
namespace {

constexpr float kPingPatience = 1;  // seconds of real time

// The simple network time protocol, RFC 4330.
constexpr size_t kMessageSize = 48;
constexpr uint8_t kClientRequest = 0x1B;  // no leap second, version 3, client
// The last eight bytes of the message: whole seconds, then the fraction, 32 bits each.
constexpr int kTransmitTimeOffset = 40;
constexpr double kTimeServerPatience = 3;  // seconds

}  // namespace

bool IsInternetReachable() {
  const bool reachable = Device::Get().NetworkReachable();
  if (!reachable) Log::Info("Error. Check internet connection!");
  return reachable;
}

Task<bool> IsInternetConnected(std::string address) {
  Ping ping(address);
  co_await RealSeconds(kPingPatience);
  co_return ping.Done();
}

DateTime GetNetworkTime(const std::string& server, int port) {
  ByteArray request(kMessageSize);
  request.front() = kClientRequest;
  Quorvel::BufferReader answer(Datagram::Exchange(server, port, request, TimeSpan::FromSeconds(kTimeServerPatience)));
  // Checked before reading, so that both numbers below lie inside the answer.
  if (answer.Bytes().size() < kMessageSize) {
    throw std::runtime_error(fmt::format("{} answered with only {} bytes", server, answer.Bytes().size()));
  }
  answer.SetPosision(kTransmitTimeOffset);
  // The protocol sends the high byte first.
  const uint64_t seconds = SwapEndianness(answer.Uint());
  const uint64_t fraction = SwapEndianness(answer.Uint());
  // The fraction counts 2^32nds of a second: 0x80000000 gives 500 ms. The product needs 64 bits.
  // The seconds count from 1900, hence the date below.
  const uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
  return Calendar::ToLocal(DateTime(1900, 1, 1).AddMilliseconds(static_cast<double>(milliseconds)));
}

uint32_t SwapEndianness(uint64_t value) { return __builtin_bswap32(static_cast<uint32_t>(value)); }

}  // namespace Network::Utils
