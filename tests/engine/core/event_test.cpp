/*
 * Checks what an event promises while its handlers change it, destroy it or throw. A raise works
 * through the handlers that were subscribed when it began, except those whose owner has died
 * since. A plain raise lets an exception out; a guarded one logs it and goes on.
 */
#include "engine/core/event.h"

#include "support/allocations.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

using EventTest = EngineTest;

TEST_F(EventTest, ARaiseCallsTheHandlersItBeganWith) {
  Event<int> event;
  std::string calls;
  Subscription second{};
  event.Subscribe([&](int depth) {
    calls += "a";
    if (depth > 0) return;
    event.Unsubscribe(second);
    event.Subscribe([&](int) { calls += "c"; });
    event.Raise(1);
  });
  second = event.Subscribe([&](int) { calls += "b"; });

  // The outer raise calls a, which swaps b for c and raises again. The inner raise calls a and c,
  // then the outer one still calls b but not c: "aacb".
  event.Raise(0);
  EXPECT_EQ(calls, "aacb");
}

TEST_F(EventTest, AHandlerEndsWithItsOwnerEvenInMidRaise) {
  auto event = std::make_unique<Event<>>();
  auto owner = std::make_unique<Tracked>();
  std::string calls;
  event->Subscribe([&] {
    // The raise must outlive the event itself, and it looks at the owner just before the call, not
    // at the start.
    owner.reset();
    event.reset();
  });
  event->Subscribe(owner.get(), [&] { calls += "orphan"; });
  event->Subscribe([&] { calls += "last"; });

  event->Raise();
  EXPECT_EQ(calls, "last");
}

TEST_F(EventTest, OnlyTheGuardedRaiseGetsPastAFailure) {
  Event<> event;
  int reached = 0;
  event.Subscribe([] { throw std::runtime_error("broken"); });
  event.Subscribe([&] { ++reached; });

  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(reached, 0);
  event.RaiseGuarded();
  EXPECT_EQ(reached, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(EventTest, RaisingAndResubscribingAllocateNothingOnceWarm) {
  Event<int> event;
  int sum = 0;
  const auto add = [&sum](int value) { sum += value; };
  event.Subscribe(add);

  // The first subscription was made outside the count. Clearing must keep that storage for the
  // next one, or subscribing again would allocate.
  const size_t allocations = CountAllocations([&] {
    event.Raise(1);
    event.Clear();
    event.Subscribe(add);
    event.RaiseGuarded(2);
  });
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(sum, 3);
}
