/*
 * Sends single network messages over non-blocking sockets and waits for them with poll. Exchange
 * blocks in Ready until its deadline, while Ping passes no patience and so only looks. A Ping
 * keeps its socket open until the outcome is known; after that the stored answer is final.
 */
#include "engine/platform/datagram.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "engine/platform/descriptor.h"

namespace {

constexpr size_t kLargestDatagram = 65536;
constexpr uint16_t kKnockPort = 53;

// Waits until the socket is ready or the patience runs out; with none, it looks once. An error on
// the socket also counts as ready, so the caller must find out the result from the socket itself.
bool Ready(const Descriptor& socket, short event, std::chrono::milliseconds patience = {}) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + patience;
  pollfd wanted{.fd = socket.Get(), .events = event};
  while (true) {
    // Worked out anew after each interrupting signal, so that signals do not prolong the wait.
    // Rounded up, because 0.4 ms cut to 0 would end it early. The clamp keeps out negative values,
    // which poll takes as forever.
    const int64_t left = ceil<milliseconds>(deadline - steady_clock::now()).count();
    const int ready = poll(&wanted, 1, static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX)));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

}  // namespace

ByteArray Datagram::Exchange(const std::string& host, int port, ByteSpan message, TimeSpan timeout) {
  const std::string peer = fmt::format("{}:{}", host, port);
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first)) {
    throw std::runtime_error(fmt::format("{}: {}", peer, gai_strerror(error)));
  }
  // Frees the list on every way out, including the throws below.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, freeaddrinfo);
  const auto checked = [&](ssize_t result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), peer);
    return result;
  };

  const Descriptor socket(::socket(first->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  checked(socket.Get());
  checked(connect(socket.Get(), first->ai_addr, first->ai_addrlen));  // so that only the peer can answer
  checked(send(socket.Get(), message.data(), message.size(), 0));
  if (!Ready(socket, POLLIN, std::chrono::milliseconds(timeout.Ticks() / TimeSpan::kTicksPerMillisecond))) {
    throw std::runtime_error(peer + ": no answer in time");
  }
  // Larger than any UDP datagram, whose length field has 16 bits, so no answer is cut short.
  ByteArray answer(kLargestDatagram);
  answer.resize(checked(recv(socket.Get(), answer.data(), answer.size(), 0)));
  return answer;
}

// Many systems let only privileged programs send echo requests. There it knocks on a TCP port instead: both a
// connection and a refusal show that the host is there.
struct Ping::State {
  // Dropping the socket is what marks the ping as finished: Done then returns the stored answer
  // without polling.
  void Conclude(bool hostAnswered) {
    answered = hostAnswered;
    socket = Descriptor();
  }

  Descriptor socket;
  bool knocking = false;
  bool answered = false;
};

Ping::Ping(const std::string& address) : state(std::make_unique<State>()) {
  sockaddr_in host{.sin_family = AF_INET};
  // Text that is no IPv4 address leaves the ping without a socket, so Done stays false.
  if (inet_pton(AF_INET, address.c_str(), &host.sin_addr) != 1) return;
  const auto* target = reinterpret_cast<const sockaddr*>(&host);

  state->socket = Descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP));
  if (state->socket) {
    const icmphdr echo{.type = ICMP_ECHO};  // the system fills in the rest
    if (sendto(state->socket.Get(), &echo, sizeof echo, 0, target, sizeof host) < 0) state->Conclude(false);
    return;
  }
  state->knocking = true;
  state->socket = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  host.sin_port = htons(kKnockPort);
  // EINPROGRESS is the usual result of a non-blocking connect, and Done follows it up. An
  // immediate refusal already proves that the host is there.
  if (connect(state->socket.Get(), target, sizeof host) != 0 && errno != EINPROGRESS) {
    state->Conclude(errno == ECONNREFUSED);
  }
}

Ping::~Ping() = default;

bool Ping::Done() {
  if (!state->socket || !Ready(state->socket, state->knocking ? POLLOUT : POLLIN)) return state->answered;
  if (state->knocking) {
    // Stands if getsockopt fails, and then counts as no answer.
    int error = EIO;
    socklen_t size = sizeof error;
    getsockopt(state->socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
    state->Conclude(error == 0 || error == ECONNREFUSED);
  } else {
    icmphdr reply{};
    // On this kind of socket Linux delivers the ICMP message without the IP header, so the type
    // can be read directly. Another kind of message concludes the ping as unanswered.
    state->Conclude(recv(state->socket.Get(), &reply, sizeof reply, 0) > 0 && reply.type == ICMP_ECHOREPLY);
  }
  return state->answered;
}
