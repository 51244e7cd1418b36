/*
 * Checks network time, the connection test and the reachability check against local servers and a
 * fake phone, so no outside network is needed.
 */
#include "game/framework/device/network_utils.h"

#include "support/engine_test.h"
#include "support/fake_phone.h"
#include "support/loopback.h"

namespace Network::Utils {
namespace {

using NetworkUtilsTest = EngineTest;

TEST_F(NetworkUtilsTest, TheTimeServersAnswerBecomesLocalTime) {
  Calendar::Simulate(DateTime(2026, 1, 1), TimeSpan::FromHours(2));
  // The time sits in the last 8 of 48 bytes: whole seconds, then a fraction, where 0xC0 / 256 =
  // 0.75. The simulated two-hour offset moves the result to 02:00:01.75.
  ByteArray answer(40);
  answer.insert(answer.end(), {0x83, 0xAA, 0x7E, 0x81, 0xC0, 0, 0, 0});  // 1.75 s into 1970
  LoopbackUdpServer server(answer);
  EXPECT_EQ(GetNetworkTime("127.0.0.1", server.Port()), DateTime(1970, 1, 1, 2).AddSeconds(1.75));
  ByteArray request(48);
  request[0] = 0x1B;
  EXPECT_EQ(server.Received(), request);
}

TEST_F(NetworkUtilsTest, AShortAnswerIsNoTime) {
  // One byte less than a full answer must throw, and the message names the size received.
  const LoopbackUdpServer server(ByteArray(47));
  EXPECT_THAT([&] { GetNetworkTime("127.0.0.1", server.Port()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("47 bytes")));
}

TEST_F(NetworkUtilsTest, APingIsJudgedAfterASecondOfRealTime) {
  Time::SetScale(0);
  const Task<bool> here = IsInternetConnected("127.0.0.1");
  const Task<bool> nowhere = IsInternetConnected("no address");
  RunSeconds(0.9);
  // Even a reachable address gives its result only after the full second, and an invalid one ends
  // as false instead of throwing.
  EXPECT_FALSE(here.Done());
  RunSeconds(0.2);
  EXPECT_TRUE(here.Result());
  EXPECT_FALSE(nowhere.Result());
}

TEST_F(NetworkUtilsTest, OnlyAMissingNetworkIsLogged) {
  EXPECT_TRUE(IsInternetReachable());
  Phone().networkReachable = false;
  EXPECT_FALSE(IsInternetReachable());
  EXPECT_THAT(Logged(), testing::ElementsAre("Error. Check internet connection!"));
}

}  // namespace
}  // namespace Network::Utils
