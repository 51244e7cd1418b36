/*
 * Moves parts in and out with UiShowHide and reads their position, scale and alpha at chosen
 * moments. The motion of a part comes from its own settings or from a preset in the config asset,
 * and ShowAll and HideAll run it for a whole tree. Scaled time stands still throughout, so the
 * motions have to run on real time.
 */
#include "game/framework/states/ui_show_hide.h"

#include "game/framework/states/types.h"
#include "support/ui_test.h"

namespace {

using Quorvel::UiShowHide;

class UiShowHideTest : public UiTest {
 protected:
  UiShowHideTest() {
    RegisterStatesTypes();
    WriteAsset("Configs/UiShowHideConfig.json", R"({"@type": "UiShowHideConfig", "configs": [
      {"delay": 0.2, "scale": 0.5, "curve": [[0, 0], [0.5, 1.5], [1, 1]]}, {"id": 4}]})");
    Time::SetScale(0);
  }

  static float X(Ref<UiShowHide> part) { return part->GetLayoutRect()->AnchoredPosition().x; }
};

TEST_F(UiShowHideTest, APartComesAndGoesTheSameWayAndTakesTouchesInBetween) {
  const Ref<UiShowHide> part =
      Show(R"({"UiShowHide": {"startConfig": {"direction": [1, 0]}, "hideConfig": {"direction": [1, 0]}}})")
          ->Get<UiShowHide>();
  const Ref<CanvasGroup> group = part->Get<CanvasGroup>();
  EXPECT_EQ(part->Hide(), 0);
  // Hidden before it was ever shown, the part goes straight to the pose it will come in from.
  EXPECT_EQ(X(part), -600);
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_FALSE(group->CatchesPointer());

  part->SetVisible(true);
  RunFrames(31);
  part->Show();
  // Halfway through its second, and the repeated Show has not begun the motion again.
  EXPECT_NEAR(X(part), -300, 0.1f);
  EXPECT_TRUE(group->CatchesPointer());
  RunFrames(31);
  EXPECT_EQ(X(part), 0);
  EXPECT_EQ(group->Alpha(), 1);

  EXPECT_EQ(part->Hide(), 0.5f);
  EXPECT_FALSE(group->CatchesPointer());
  EXPECT_TRUE(part->Visible());
  RunFrames(62);
  // It leaves in the direction it came: in from -600 to 0, then out to 600.
  EXPECT_EQ(X(part), 600);
}

TEST_F(UiShowHideTest, APresetReplacesTheMotionAndAddsItsDelay) {
  // The preset without an id is numbered 5.
  const Ref<Node> page = Show(R"({"children": {
    "preset": {"UiShowHide": {"startConfigId": 5, "startConfig": {"delay": 0.1, "direction": [1, 0]}, "hideConfigId": 5}},
    "unknown": {"UiShowHide": {"startConfigId": 9, "startConfig": {"scale": 3}}},
    "off": {"UiShowHide": {"enabled": false, "hideConfig": {"delay": 5}}}}})");
  const Ref<UiShowHide> part = Named("preset")->Get<UiShowHide>();
  EXPECT_EQ(X(part), 0);
  // No preset has the id 9, so the part keeps its own settings.
  EXPECT_EQ(Named("unknown")->LocalScale().x, 3);

  UiShowHide::ShowAll(page, 0.3f);
  RunSeconds(0.55);
  // The delays add up to 0.2 + 0.1 + 0.3 = 0.6 seconds, so at 0.55 it has not started.
  EXPECT_EQ(Named("preset")->LocalScale().x, 0.5f);
  RunSeconds(0.55);
  // Half a second into the motion the curve stands at 1.5, so the scale is 0.5 + 0.5 * 1.5 = 1.25.
  EXPECT_NEAR(Named("preset")->LocalScale().x, 1.25f, 0.01f);
  EXPECT_EQ(part->Get<CanvasGroup>()->Alpha(), 1) << "only the scale overshoots";
  EXPECT_FALSE(Named("off")->Get<UiShowHide>()->IsShowing());
  // The given 1, the preset's delay of 0.2 and the 0.5 of hiding; the disabled part's delay of 5
  // does not count.
  EXPECT_FLOAT_EQ(UiShowHide::HideAll(page, 1), 1.7f);
}

TEST_F(UiShowHideTest, TheCloneOfAHiddenSampleShowsInTheAuthoredPose) {
  const Ref<Node> sample = Show(R"({"UiShowHide": {"startConfig": {"scale": 0, "direction": [1, 0]}}})");
  // The sample is shrunk and shifted when it is cloned, and the copy must not take that for its
  // resting pose.
  const Ref<UiShowHide> copy = Clone(sample, canvas)->Get<UiShowHide>();
  copy->Show();
  RunSeconds(1.1);
  EXPECT_THAT(copy->GetLayoutRect()->ScreenRect(), IsBox(0, 0, 720, 1280));
  EXPECT_EQ(copy->Get<CanvasGroup>()->Alpha(), 1);
}

}  // namespace
