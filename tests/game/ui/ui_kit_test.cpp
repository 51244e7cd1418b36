/*
 * Checks the shared interface kit as it is really loaded: gallery pages are laid out in several
 * window shapes and measured, and a button's click is listened to through the audio output. Both
 * tests rely on the fixture to register the types and add the asset folders before a template is
 * loaded.
 */
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/canvas/button.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/text.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "game/boot.h"
#include "game/framework/audio/audio_player.h"
#include "support/ui_test.h"

namespace {

class UiKitTest : public UiTest {
 protected:
  UiKitTest() {
    Boot::RegisterTypes();
    UseAssets("assets");
    UseAssets("tests/fixtures/ui_kit");
    Quorvel::Audio::AudioPlayer::OnInitialize();
  }
};

// Also leaves a picture of each page in build/gallery, to look at after changing the kit.
TEST_F(UiKitTest, TheGalleryHoldsOnEveryScreenShape) {
  const std::filesystem::path pictures = Checkout() / "build/gallery";
  std::filesystem::create_directories(pictures);
  for (const std::string name : {"menu", "parts", "popup"}) {
    const Ref<Node> page = Clone(Assets::LoadTemplate("Gallery/" + name), canvas);
    for (const glm::ivec2& window : {glm::ivec2(720, 960), glm::ivec2(360, 840), glm::ivec2(540, 960)}) {
      SCOPED_TRACE(fmt::format("{} at {} x {}", name, window.x, window.y));
      Display::SetWindowSize(window.x, window.y);
      RunSeconds(1.2);
      for (const Ref<Text>& label : page->GetAllInChildren<Text>()) {
        EXPECT_FALSE(label->Overflows()) << label->GetNode()->Path();
      }
      for (const Ref<Button>& button : page->GetAllInChildren<Button>()) {
        const Vec2 size = button->GetRect().Size();
        // The shorter side counts, so a button 300 wide but only 60 high fails.
        EXPECT_GE(std::min(size.x, size.y), 72) << button->GetNode()->Path();
        // Works both ways: an enabled button needs a point where a tap reaches it, and a disabled
        // one must offer none.
        EXPECT_EQ(Reach::TapPoint(*button->GetNode()).has_value(), button->Interactable()) << button->GetNode()->Path();
      }
    }
    // Runs after the loop over window sizes, so pictures are taken in the last one, 540 x 960,
    // with this control shown pressed on pages that have it.
    if (Named("held")) Press(ScreenRectOf("held").Center());
    Graphics::Screenshot(pictures / (name + ".png"));
    page->DestroyImmediately();
  }
}

TEST_F(UiKitTest, AButtonClicksThroughTheSoundGroup) {
  ASSERT_TRUE(Audio::OpenLoopback());
  Show(R"({"children": {"ok": {"@extends": "Ui/button_yellow"}}})");
  const auto loudestOfATap = [this] {
    Tap("ok");
    const std::vector<float> samples = Audio::RenderLoopback(Audio::kLoopbackRate);
    return *std::ranges::max_element(samples);
  };
  EXPECT_GT(loudestOfATap(), 0.02f);
  // Muting just this channel must silence the same tap, which shows that the click is played
  // through it.
  Quorvel::Audio::AudioPlayer::SetMute(Quorvel::Audio::AudioChannel::Sound, true);
  EXPECT_LT(loudestOfATap(), 0.001f);
}

}  // namespace
