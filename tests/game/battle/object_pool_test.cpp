/*
 * Feeds an id-keyed pool by hand with a bare component on its own node, and checks the pop order,
 * the skipping of destroyed objects and what clearing leaves alone.
 */
#include "game/battle/entities/object_pool.h"

#include "support/allocations.h"
#include "support/engine_test.h"

using namespace Varrow;

namespace {

class Pebble final : public Component {};

Ref<Pebble> MakePebble() { return Node::Create("pebble")->Add<Pebble>(); }

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, HandsOutTheLastOfEachIdFirstAndNeverADestroyedOne) {
  ObjectPoolWithId<Pebble> pool(1);
  EXPECT_FALSE(pool.TryPop(1));
  const Ref<Pebble> first = MakePebble(), second = MakePebble(), lost = MakePebble(), other = MakePebble();
  for (const Ref<Pebble>& pebble : {first, second, lost}) pool.Push(1, pebble);
  pool.Push(2, other);
  // lost was pushed last under id 1, so a pop that ignored destruction would hand it out before
  // second.
  lost->GetNode()->DestroyImmediately();

  EXPECT_EQ(pool.TryPop(1), second);
  EXPECT_EQ(pool.TryPop(1), first);
  EXPECT_FALSE(pool.TryPop(1));
  EXPECT_EQ(CountAllocations([&] { pool.Push(2, pool.TryPop(2)); }), 0u);
}

TEST_F(ObjectPoolTest, ClearingDestroysOnlyTheIdle) {
  ObjectPoolWithId<Pebble> pool(4);
  const Ref<Pebble> idle = MakePebble();
  pool.Push(1, idle);
  pool.Push(1, MakePebble());
  // Last in, first out: this takes the unnamed pebble and leaves idle for Clear to destroy.
  const Ref<Pebble> used = pool.TryPop(1);

  pool.Clear();
  EXPECT_FALSE(pool.TryPop(1));
  RunFrames();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(used);
}

}  // namespace
