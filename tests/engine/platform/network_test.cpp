/*
 * Checks web transfers and datagram exchanges against servers on the loopback address. Fetch
 * drives client and server in turn on one thread, and the tests set how the server answers and
 * look at the response that comes out.
 */
#include <gmock/gmock.h>

#include "engine/platform/datagram.h"
#include "engine/platform/web.h"
#include "support/loopback.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class WebTest : public testing::Test {
 protected:
  Web::Response Fetch(const Web::Request& request) {
    // Polling and serving alternate until the transfer is done, so neither may block while waiting
    // for the other.
    Web::Transfer transfer(request);
    while (!transfer.Poll()) server.Serve();
    return transfer.Result();
  }

  LoopbackWebServer server;
};

TEST_F(WebTest, FollowsARedirectAndKeepsOnlyTheLastAnswer) {
  server.respond = [](const std::string& request) {
    // The length is given because the text would otherwise end at its zero byte. The blanks around
    // the header's value must be gone in the result.
    return request.starts_with("GET /new") ? LoopbackWebServer::Answer(200, std::string("a\0b", 3), "X-Kind:  new \r\n")
                                           : LoopbackWebServer::Answer(302, "moved", "Location: /new\r\n");
  };
  const Web::Response response = Fetch({.url = server.Url("/old")});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.code, 200);
  EXPECT_EQ(response.body, std::string("a\0b", 3));
  EXPECT_THAT(response.headers, Contains(Pair("X-Kind", "new")));
  EXPECT_THAT(response.headers, Not(Contains(testing::Key("Location"))));
}

TEST_F(WebTest, ReachesNoLocalFileAndSendsNoSmuggledHeader) {
  server.respond = [](const std::string&) {
    return LoopbackWebServer::Answer(302, "", "Location: file:///dev/null\r\n");
  };
  EXPECT_THAT(Fetch({.url = "file:///dev/null"}).error, HasSubstr("file"));
  EXPECT_THAT(Fetch({.url = server.Url()}).error, HasSubstr("file"));
  EXPECT_THAT(Fetch({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("header"));
  // Only the second fetch got as far as the server: the first names a local file itself, and the
  // third is refused for its line break before anything is sent.
  EXPECT_EQ(server.answered.size(), 1u);
}

TEST(Datagram, ThrowsWhenNobodyAnswers) {
  int port = 0;
  {
    const LoopbackUdpServer silent(std::nullopt);
    port = silent.Port();
    EXPECT_THROW(Datagram::Exchange("127.0.0.1", port, ByteArray{1}, TimeSpan::FromMilliseconds(20)),
                 std::runtime_error);
  }
  // The server is closed by now, so nothing listens on the port, whereas above it was there but
  // kept silent until the time ran out.
  EXPECT_THROW(Datagram::Exchange("127.0.0.1", port, ByteArray{1}, TimeSpan::FromSeconds(1)), std::runtime_error);
}

}  // namespace
