/*
 * Queues actions around Loader's start, steps the engine frame by frame and compares what was
 * recorded. Actions and the completion subscriber all append to one trace, so its order is the
 * order in which they finished. Failures go to the error log that TakeErrors empties, and the
 * delay helpers which the actions wait on are measured in the last test.
 */
#include "game/framework/runtime/loader.h"

#include "game/framework/ext/task_ex.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoaderTest : public EngineTest {
 protected:
  // The wait comes before the throw, so an action with an empty name fails only after it has been
  // started and awaited.
  Task<> Note(std::string name, int frames) {
    co_await TaskEx::DelayInFrames(frames);
    if (name.empty()) throw std::runtime_error("a failing action");
    trace.push_back(name);
  }

  std::vector<std::string> trace;
};

// Its node is made after Loader::Create, so it hears of the completion only if that is announced
// later than its own start.
class Latecomer final : public Component {
  void OnStart() override {
    Loader::OnLoadCompleted().Subscribe([this] { SetActive(false); });
  }
};

TEST_F(LoaderTest, ActionsRunInOrderEachAwaitedAndFailuresAreSkipped) {
  Loader::AddPostloadAction(300, [this] { return Note("300a", 3); });
  Loader::AddPostloadAction(20, [this] { return Note("20", 2); });
  // With the shortest delay of the two, this would overtake "300a" if actions of equal order ran
  // side by side instead of in turn.
  Loader::AddPostloadAction(300, [this] { return Note("300b", 1); });
  Loader::AddPostloadAction(90, [this] { return Note("", 2); });
  // Preload actions come first whatever their number: 500 here still runs before the postload 20.
  Loader::AddPreloadAction(500, [this] { return Note("pre", 2); });
  Loader::OnLoadCompleted().Subscribe([] { throw std::runtime_error("a failing subscriber"); });
  Loader::OnLoadCompleted().Subscribe([this] { trace.push_back("done"); });

  Loader::Create();
  RunFrames(10);
  EXPECT_THAT(trace, ElementsAre("pre", "20", "300a", "300b", "done"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a failing action"), HasSubstr("a failing subscriber")));
  EXPECT_TRUE(Loader::OnLoadCompleted().Empty());
}

TEST_F(LoaderTest, WithNothingToWaitForItEndsInTheFirstFrameAfterEveryOtherStart) {
  Loader::Create();
  const Ref<Node> latecomer = Node::Create("latecomer");
  latecomer->Add<Latecomer>();
  RunFrames();
  EXPECT_FALSE(latecomer->ActiveSelf());
}

TEST_F(LoaderTest, TaskDelaysCountFramesAndRealTime) {
  // With scaled time standing still, a delay can end only by counting frames or real time.
  Time::SetScale(0);
  const std::pair<std::function<Task<>()>, int> cases[] = {{[] { return TaskEx::Yield(5); }, 1},
                                                           {[] { return TaskEx::DelayInFrames(1); }, 0},
                                                           {[] { return TaskEx::DelayInFrames(3); }, 2},
                                                           {[] { return TaskEx::DelayInSeconds(0); }, 0},
                                                           {[] { return TaskEx::DelayInSeconds(NAN); }, 0},
                                                           {[] { return TaskEx::DelayInSeconds(0.49f); }, 30}};
  for (const auto& [start, expected] : cases) {
    int frames = 0;
    // A task that is done as soon as it starts counts 0 frames; the limit of 100 ends the loop for
    // one that never finishes.
    for (const Task<> task = start(); !task.Done() && frames < 100; ++frames) RunFrames();
    EXPECT_EQ(frames, expected);
  }
}

}  // namespace
}  // namespace Quorvel
