#pragma once

#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/date_time.h"

namespace Datagram {

// Sends one UDP message to the host's first address and blocks until its answer. Throws std::runtime_error when the
// name does not resolve, the socket fails or the time runs out.
ByteArray Exchange(const std::string& host, int port, ByteSpan message, TimeSpan timeout);

}  // namespace Datagram

// One echo request to a numeric IPv4 address. It never blocks.
class Ping {
 public:
  explicit Ping(const std::string& address);
  ~Ping();

  // Whether the host has answered by now. One that cannot be reached never does.
  bool Done();

 private:
  struct State;
  std::unique_ptr<State> state;
};
