/*
 * Opens the confirmation popup from the game's real assets and answers it by taps and by the back
 * key. Open waits until it has been shown, after which the tests read its visible labels and the
 * boxes of its parts. Each answer is collected through the callback given to Setup.
 */
#include "game/framework/states/popup_confirm.h"

#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/text.h"
#include "game/boot.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/states/game_manager.h"
#include "support/ui_test.h"

namespace {

using namespace Quorvel;
using testing::ElementsAre;

class PopupConfirmTest : public UiTest {
 protected:
  PopupConfirmTest() {
    Boot::RegisterTypes();
    UseAssets("assets");
    Quorvel::Audio::AudioPlayer::OnInitialize();
    canvas->Add<GameCanvas>();
    Node::Create("app")->Add<GameManager>();
  }

  Ref<Popup_Confirm> Open(std::string_view message, const Popup_Confirm::Caption& ok,
                          const Popup_Confirm::Caption& cancel) {
    const Ref<Popup_Confirm> popup =
        GameManager::OpenPopup<Popup_Confirm>()->Setup(message, ok, cancel, [this](bool answer) {
          // The popup has to be off the manager's stack before the answer arrives, so that the
          // callback finds no popup in its way.
          EXPECT_FALSE(GameManager::CurrentPopup());
          answers.push_back(answer);
        });
    RunSeconds(0.4);
    return popup;
  }

  static std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const Ref<Graphic>& graphic : Reach::Graphics()) {
      const Ref<Text> label = graphic.As<Text>();
      if (!label) continue;
      // Every reading of the labels also checks that each text fits its box.
      EXPECT_FALSE(label->Overflows()) << label->GetText();
      texts.push_back(label->GetText());
    }
    return texts;
  }

  std::vector<bool> answers;
};

TEST_F(PopupConfirmTest, EachButtonAnswersOnceEvenWhenTappedTwice) {
  for (const char* button : {"okButton", "cancelButton"}) {
    const Ref<Popup_Confirm> popup = Open("Continue unfinished battle", "Confirm", "Cancel");
    EXPECT_THAT(Labels(), ElementsAre("Continue unfinished battle", "Cancel", "Confirm"));
    Tap(button);
    // The second tap falls while the popup is on its way out, and must add no second answer.
    Tap(button);
    RunSeconds(0.55);
    EXPECT_FALSE(popup);
  }
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(PopupConfirmTest, WithOneButtonItIsCentredAndTheBackKeyStillAnswersNo) {
  // For a caption, true stands for the standard text and false for no button. The message is a
  // format string, so doubled braces come out as single ones.
  Open("No {{ad}}", true, false);
  EXPECT_THAT(Labels(), ElementsAre("No {ad}", "OK"));
  // The canvas is 720 wide, so its middle is 360.
  EXPECT_NEAR(ScreenRectOf("okButton").Center().x, 360, 0.5f);
  for (int press = 0; press < 2; ++press) {
    Input::Back();
    RunFrames();
  }
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(PopupConfirmTest, TheFrameGrowsWithALongMessage) {
  const Ref<Popup_Confirm> popup = Open("Short", true, true);
  const float shortHeight = ScreenRectOf("frame").Height();
  const std::string line = "The courier has a long way to go, and the pizza is getting cold.";
  popup->SetText("{0} {0} {0} {0}", {{line}})->SetDecoration(1);
  RunFrames();
  EXPECT_EQ(Labels().size(), 3u);
  EXPECT_GT(ScreenRectOf("frame").Height(), shortHeight + 100);
  // Screen y grows upwards: the lowest edge of the message must stay above the top of the button.
  EXPECT_GT(ScreenRectOf("descLabel").min.y, ScreenRectOf("okButton").max.y);
  EXPECT_TRUE(Named("warning")->ActiveSelf());
  EXPECT_FALSE(Named("notice")->ActiveSelf());
}

}  // namespace
