/*
 * Checks how log lines reach their listeners: with what kind, text and trace, in which order, and
 * from several threads at once. The fixture turns the echo off and keeps the id of each listener
 * it adds. Listeners may log, throw, or be added and removed while other threads are logging.
 */
#include "engine/core/log.h"

#include <atomic>
#include <thread>

#include "support/engine_test.h"

using testing::ElementsAre;

class LogTest : public EngineTest {
 protected:
  LogTest() { Log::SetEcho(false); }
  ~LogTest() override {
    // The listeners capture locals of the test by reference, so none may stay on into the next
    // test.
    for (const Log::ListenerId id : listening) Log::StopListening(id);
    Log::SetEcho(true);
  }

  void Listen(std::function<void(const Log::Entry&)> listener) {
    listening.push_back(Log::Listen(std::move(listener)));
  }

  std::vector<Log::ListenerId> listening;
};

TEST_F(LogTest, EachKindArrivesWithATraceButPlainLines) {
  std::vector<std::pair<LogKind, std::string>> heard;
  std::vector<bool> traced;
  Listen([&](const Log::Entry& entry) {
    heard.emplace_back(entry.kind, entry.text);
    traced.push_back(!entry.trace.empty());
  });
  Log::Info("{} {}", 1, "plain");
  Log::Warning("careful");
  Log::Error("broken");
  Log::Write(LogKind::Assert, "asserted");
  // The text of an exception begins with the name of its type, without the namespace.
  Log::Exception(std::make_exception_ptr(std::out_of_range("no such index")));
  TakeErrors();

  EXPECT_THAT(heard, ElementsAre(std::pair(LogKind::Log, "1 plain"), std::pair(LogKind::Warning, "careful"),
                                 std::pair(LogKind::Error, "broken"), std::pair(LogKind::Assert, "asserted"),
                                 std::pair(LogKind::Exception, "out_of_range: no such index")));
  EXPECT_THAT(traced, ElementsAre(false, true, true, true, true));
}

TEST_F(LogTest, AListenerMayLogInItsTurnAndOneThatFailsStopsNoOther) {
  std::vector<std::string> heard;
  Listen([&](const Log::Entry& entry) {
    // The nested line passes through the whole list before the outer one goes on, so the last
    // listener hears "inner" first. The check on the text ends the recursion.
    if (entry.text == "outer") Log::Info("inner");
  });
  Listen([](const Log::Entry&) { throw std::runtime_error("a broken listener"); });
  Listen([&](const Log::Entry& entry) { heard.emplace_back(entry.text); });
  Log::Info("outer");
  EXPECT_THAT(heard, ElementsAre("inner", "outer"));

  Log::StopListening(listening.back());
  // Its id goes too, or the destructor would stop the same listener twice.
  listening.pop_back();
  Log::Info("unheard");
  EXPECT_THAT(heard, ElementsAre("inner", "outer"));
}

TEST_F(LogTest, ThreadsLogWhileListenersComeAndGo) {
  // Atomic, because the listener is reached by lines from four threads.
  std::atomic<int> heard = 0;
  Listen([&](const Log::Entry& entry) {
    if (entry.text == "from a thread") ++heard;
  });
  std::vector<std::jthread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Log::Info("from a thread");
    });
  }
  for (int i = 0; i < 100; ++i) Log::StopListening(Log::Listen([](const Log::Entry&) {}));
  // Destroying a jthread joins it, so the count is complete: 4 * 200 = 800.
  threads.clear();
  EXPECT_EQ(heard, 800);
}
