#include "game/framework/storage/result_boxes.h"

#include <gtest/gtest.h>

namespace {

// Each type keeps its last value in its one shared box, while the boxes handed out keep what they were given, so two
// answers of one type can meet in one expression.
TEST(ResultBoxes, TheSharedBoxHoldsTheLastValueAndHandedBoxesKeepTheirs) {
  const IntResult first = IntResult::Set(3);
  const IntResult second = IntResult::Set(5);
  EXPECT_EQ(IntResult::result.value, 5);
  EXPECT_EQ(first.value, 3);
  EXPECT_EQ(second.value, 5);
  EXPECT_LT(first.value, second.value);

  BoolResult::Set(true);
  ShortResult::Set(-2);
  EXPECT_EQ(IntResult::result.value, 5);
  EXPECT_TRUE(BoolResult::result.value);
  EXPECT_EQ(ShortResult::result.value, -2);
  EXPECT_EQ(LongResult::Set(int64_t{1} << 40).value, int64_t{1} << 40);
  EXPECT_FLOAT_EQ(FloatResult::Set(0.25F).value, 0.25F);
}

}  // namespace
