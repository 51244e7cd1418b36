/*
 * Drives downloads against a local web server that runs in step with the game's frames, first
 * through Http directly and then through the loader at start-up. A test sets the server's answer,
 * starts a download and pumps server and frames together until a callback or condition is met.
 * Callbacks append to one shared result list, so its order and length show what was reported and
 * how often. Waiting is measured in real time, because some tests stop the game clock.
 */
#include "game/framework/device/http.h"

#include "engine/platform/settings.h"
#include "game/framework/runtime/loader.h"
#include "support/engine_test.h"
#include "support/loopback.h"

namespace Quorvel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;
using Status = Http::Status;

class HttpTest : public EngineTest {
 protected:
  HttpTest() { Http::Initialize(); }

  // An empty optional makes the server stay silent, which is different from answering with an
  // empty body.
  void AlwaysAnswer(std::optional<std::string> answer) {
    server.respond = [answer](const std::string&) { return answer; };
  }
  Http::BodyCallback Note() {
    return [this](Status status, const Http::Body& body) { results.emplace_back(status, body); };
  }
  // Answers the seconds it took.
  double RunUntil(const std::function<bool()>& condition) {
    const double start = Time::Real();
    while (!condition()) {
      server.Serve();
      RunFrames();
    }
    return Time::Real() - start;
  }
  double AwaitResult() {
    // The count is captured before waiting, so earlier results do not end the wait.
    return RunUntil([this, before = results.size()] { return results.size() > before; });
  }

  LoopbackWebServer server;
  std::vector<std::pair<Status, Http::Body>> results;
};

TEST_F(HttpTest, AGetHandsOverTheTextWithoutItsMarkAndThenTheBytes) {
  AlwaysAnswer(LoopbackWebServer::Answer(200, "\xEF\xBB\xBFnews"));
  std::vector<float> progress;
  const auto request =
      MakeShared<Http::Request>(Http::Request{.efforts = 3,
                                              .url = server.Url("/a"),
                                              .onCompletedText = Note(),
                                              .onCompleted = Note(),
                                              .onProgress = [&](float part) { progress.push_back(part); }});
  Scene::Find("Internet")->Get<Http>()->Download(request);
  // The status changes within the Download call itself, before any frame has run.
  EXPECT_EQ(request->status, Status::Downloading);
  AwaitResult();

  // The text callback comes first and loses the three-byte UTF-8 mark; the second gets the body
  // unchanged. The log counts the mark too: 3 + 4 = 7 bytes.
  EXPECT_THAT(results, ElementsAre(Pair(Status::Done, "news"), Pair(Status::Done, "\xEF\xBB\xBFnews")));
  EXPECT_THAT(progress, Contains(0));
  EXPECT_THAT(server.answered, ElementsAre(AllOf(StartsWith("GET /a "), HasSubstr("\nAccept: */*\r"),
                                                 HasSubstr("\nCache-Control: no-cache, no-store, must-revalidate\r"))));
  EXPECT_THAT(Logged(), ElementsAre("\nGET " + request->url + "\n",
                                    "\nDownloaded 7 Bytes from GET " + request->url +
                                        "\nResponseCode: 200\nHeader: {{} {}}\nError: No error\n\xEF\xBB\xBFnews\n"));
}

TEST_F(HttpTest, ABodyEvenAnEmptyOneMakesAPostWhoseOwnHeadersWin) {
  AlwaysAnswer(LoopbackWebServer::Answer(204));
  // Having a body at all selects POST, even when it is empty. The caller's lower-case "accept"
  // must replace the default Accept header, so names are matched without regard to case.
  for (const std::string body : {"", "{\"é\":1}"}) {
    Http::DownloadText(server.Url(), body, Web::Headers{{"accept", "text/plain"}, {"X-Key", "secret"}}, Note(),
                       nullptr);
    AwaitResult();
    EXPECT_THAT(results.back(), Pair(Status::Done, ""));
    EXPECT_THAT(server.answered.back(),
                AllOf(StartsWith("POST / "), HasSubstr("\nContent-Type: application/json\r"),
                      HasSubstr("\naccept: text/plain\r"), Not(HasSubstr("*/*")), EndsWith("\r\n\r\n" + body)));
  }
  // Header values given by the caller must stay out of the log.
  EXPECT_THAT(Logged(), Not(Contains(HasSubstr("secret"))));
}

TEST_F(HttpTest, TriesAgainAfterASecondAndReportsOnce) {
  AlwaysAnswer(LoopbackWebServer::Answer(500, "sorry"));
  // Zero efforts means neither a request nor a report, so the counts below belong to the second
  // call alone.
  Http::Download(server.Url(), Note(), 0, 0);
  Http::Download(server.Url(), Note(), 0, 3);
  // Three tries have two pauses of a second between them. Only the last failure is reported, and
  // without the text the server sent.
  EXPECT_GT(AwaitResult(), 2);
  RunSeconds(2);
  EXPECT_EQ(server.answered.size(), 3u);
  EXPECT_THAT(results, ElementsAre(Pair(Status::ServerError, std::nullopt)));
}

TEST_F(HttpTest, ABrokenOrSilentServerIsANetworkError) {
  const std::string whole = LoopbackWebServer::Answer(200, "cut short");
  // Dropping the last byte leaves the body shorter than announced, which must count as a network
  // error despite the status 200.
  AlwaysAnswer(whole.substr(0, whole.size() - 1));
  Http::Download(server.Url(), Note());
  AwaitResult();
  Http::Download("", Note());
  AwaitResult();

  AlwaysAnswer(std::nullopt);
  // With the game clock stopped, the one-second timeout can pass only in real time.
  Time::SetScale(0);
  Http::Download(server.Url(), Note(), 1);
  EXPECT_NEAR(AwaitResult(), 1, 0.05);
  EXPECT_THAT(results, testing::Each(Pair(Status::NetworkError, std::nullopt)));
}

class StartUpDownloadTest : public HttpTest {
 protected:
  double Load() {
    // Subscribing before Create makes sure the completion is not missed. The clock is then
    // stopped, so loading has to get by on real time.
    Loader::OnLoadCompleted().Subscribe([this] { loaded = true; });
    Loader::Create();
    Time::SetScale(0);
    return RunUntil([this] { return loaded; });
  }

  // The MD5 digest of "a" in upper-case hex, the form in which the loader stores it.
  static constexpr const char* kDigestOfA = "0CC175B9C0F1B6A831C399E269772661";
  bool loaded = false;
};

TEST_F(StartUpDownloadTest, ATextIsChangedOnlyWhenItsDigestDiffersFromTheStoredOne) {
  server.respond = [](const std::string& request) {
    return LoopbackWebServer::Answer(request.starts_with("GET /missing") ? 404 : 200, "a");
  };
  Settings::SetString("Talmire.Loader.Request.same", kDigestOfA);
  Settings::SetString("Talmire.Loader.Request.failed", "old");
  Loader::AddDownload("new", server.Url());
  // The name is already taken by the line above; this entry's 404 must not displace the text or
  // digest of the first.
  Loader::AddDownload("new", server.Url("/missing"));
  Loader::AddDownload("same", server.Url());
  Loader::AddDownload("failed", server.Url("/missing"));
  std::optional<std::string> seenAfterLoad;
  Loader::AddPostloadAction(0, [&] {
    // Reads the text inside a postload action to show that downloads are available before loading
    // is reported as complete.
    seenAfterLoad = Loader::GetDownloadedText("new");
    const TaskSource<> nothing;
    nothing.Complete();
    return nothing.GetTask();
  });
  Load();

  EXPECT_EQ(seenAfterLoad, "a");
  EXPECT_EQ(Settings::GetString("Talmire.Loader.Request.new"), kDigestOfA);
  // By default a text is returned only if it changed; passing false returns it anyway. A failed
  // download then gives an empty text and keeps its old digest, while a name that was not added
  // gives nothing.
  EXPECT_EQ(Loader::GetDownloadedText("same"), std::nullopt);
  EXPECT_EQ(Loader::GetDownloadedText("same", false), "a");
  EXPECT_EQ(Loader::GetDownloadedText("failed", false), "");
  EXPECT_EQ(Settings::GetString("Talmire.Loader.Request.failed"), "old");
  EXPECT_EQ(Loader::GetDownloadedText("unknown", false), std::nullopt);
}

TEST_F(StartUpDownloadTest, SlowServersHoldTheStartForFiveSecondsAndMayAnswerLater) {
  AlwaysAnswer(std::nullopt);
  Loader::AddDownload("slow", server.Url());
  Loader::AddDownload("also slow", server.Url());
  // Two silent servers cost five seconds together, not five each. The download stays alive after
  // that, so a late answer still delivers its text and stores its digest.
  EXPECT_NEAR(Load(), 5, 0.1);
  AlwaysAnswer(LoopbackWebServer::Answer(200, "a"));
  RunUntil([] { return Loader::GetDownloadedText("slow").has_value(); });
  EXPECT_EQ(Settings::GetString("Talmire.Loader.Request.slow"), kDigestOfA);
}

}  // namespace
}  // namespace Quorvel
