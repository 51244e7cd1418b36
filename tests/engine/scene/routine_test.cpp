/*
 * Follows coroutines that a component runs, and tasks that they await, by letters written to a
 * trace. A routine runs at once up to its first wait, and the frames resume it from there. Each
 * Local adds "~" when it dies, which shows whether a coroutine's frame was really torn down or
 * merely never resumed. A frame number left at 0 means that the wait never came back.
 */
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Owner final : public Component {};

class RoutineTest : public EngineTest {
 protected:
  struct Local {
    ~Local() { trace += "~"; }
    std::string& trace;
  };

  Routine Inner() {
    const Local local{trace};
    trace += "i";
    co_await NextFrame();
    trace += "j";
  }
  // Has no wait of its own, so it is suspended just as long as Inner is.
  Routine Outer() {
    const Local local{trace};
    co_await Inner();
    trace += "o";
  }
  Routine Act(std::function<void()> action) {
    const Local local{trace};
    co_await NextFrame();
    action();
    trace += "a";
    co_await NextFrame();
    trace += "b";
  }
  // The wait is copied into the coroutine, but frame is a reference and must outlive it.
  Routine NoteFrameAfter(Wait wait, int& frame) {
    co_await wait;
    frame = Time::FrameCount();
  }

  std::string trace;
  const Ref<Owner> owner = Node::Create("owner")->Add<Owner>();
};

TEST_F(RoutineTest, ANestedRoutineRunsAsPartOfItsCaller) {
  // Disabling the component does not stop its routines; the next test shows that deactivating the
  // object does.
  owner->SetEnabled(false);
  const RoutineHandle handle = owner->Run(Outer());
  EXPECT_EQ(trace, "i");
  RunFrames();
  // Inner's end and the rest of Outer share one frame: no extra frame is lost on the return.
  EXPECT_EQ(trace, "ij~o~");
  EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, ItEndsWithItsObjectAndItsLocalsDie) {
  owner->Run(Outer());
  owner->SetActive(false);
  // Both nested frames die at once, inner and outer, and switching the object on again revives
  // neither.
  EXPECT_EQ(trace, "i~~");
  EXPECT_FALSE(owner->Run(Outer()).Running());
  owner->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(trace, "i~~");
}

// Stopping a running coroutine cannot cut it off in mid-statement: "a" is still written, and the
// next wait is where it dies, so "b" never comes. The way that destroys the owner has to be the
// last one tried.
TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWait) {
  RoutineHandle handle;
  const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { owner->StopRoutines(); },
                                        [&] { owner->GetNode()->DestroyImmediately(); }};
  for (const auto& way : ways) {
    trace.clear();
    handle = owner->Run(Act(way));
    RunFrames(3);
    EXPECT_EQ(trace, "a~");
  }
}

TEST_F(RoutineTest, AFailureEndsOnlyThatRoutine) {
  owner->Run(Act([] { throw std::runtime_error("in the body"); }));
  int frame = 0;
  owner->Run(
      NoteFrameAfter(Until([] { return Time::FrameCount() > 0 ? throw std::runtime_error("asking") : false; }), frame));
  owner->Run(Act([] {}));
  RunFrames(2);
  EXPECT_EQ(trace, "~ab~");
  EXPECT_EQ(frame, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in the body"), HasSubstr("asking")));
}

TEST_F(RoutineTest, EachWaitFollowsItsOwnClock) {
  Time::SetScale(0);
  std::array<int, 6> frames{};
  owner->Run(NoteFrameAfter(Seconds(0), frames[0]));
  owner->Run(NoteFrameAfter(EndOfFrame(), frames[1]));
  owner->Run(NoteFrameAfter(Until([] { return Time::FrameCount() == 3; }), frames[2]));
  owner->Run(NoteFrameAfter(RealSeconds(0.1f), frames[3]));
  const RoutineHandle scaled = owner->Run(NoteFrameAfter(Seconds(0.1f), frames[4]));
  owner->Run(NoteFrameAfter(scaled.operator co_await(), frames[5]));
  RunFrames(10);
  Time::SetScale(1);
  RunFrames(10);
  // Seconds(0) returns in frame 1 even at scale zero. At 60 frames a second 0.1 s takes 6 frames:
  // frame 6 by the real clock, but 10 + 6 = 16 by the scaled one, which stood still for ten
  // frames. Whoever awaits that routine resumes in the same frame.
  EXPECT_THAT(frames, ElementsAre(1, 1, 3, 6, 16, 16));
}

Task<int> Answer(int frames, bool fail) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  if (fail) throw std::runtime_error("no answer");
  co_return 42;
}

// As a Task<> it runs without an owner; as a Routine it is started by one and ends with it.
template <class Waiter>
Waiter Await(Task<int> task, std::string& outcome) {
  try {
    const int answer = co_await task;
    outcome = std::to_string(answer);
  } catch (const std::runtime_error& error) {
    outcome = error.what();
  }
}

TEST_F(RoutineTest, ATaskHandsItsResultOrFailureToWhoeverAwaitsIt) {
  std::array<std::string, 4> outcomes;
  Await<Task<>>(Answer(0, false), outcomes[0]);
  EXPECT_EQ(outcomes[0], "42");

  Await<Task<>>(Answer(2, true), outcomes[1]);
  owner->Run(Await<Routine>(Answer(2, true), outcomes[2]));
  const TaskSource<int> source;
  owner->Run(Await<Routine>(source.GetTask(), outcomes[3]));
  RunFrames(3);
  // Ends the routine that awaits the source, so completing it afterwards reaches nobody and is no
  // error.
  owner->GetNode()->DestroyImmediately();
  source.Complete(7);
  RunFrames();
  EXPECT_THAT(outcomes, ElementsAre("42", "no answer", "no answer", ""));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  // Nobody awaits this task, so its failure goes to the error log and is not lost.
  Answer(1, true);
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no answer")));
}

}  // namespace
