#include "game/screens/boot/state_intro.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/button.h"
#include "game/framework/audio/play_sound.h"
#include "game/services/logic/analytics.h"

namespace Varrow {

void State_Intro::Describe(Fields& fields) {
  fields("videoPlayer", videoPlayer).Required();
  fields("soundtrack", soundtrack).Required();
  fields("skipButton", skipButton).Required();
  fields("videoPlayDelay", videoPlayDelay).AtLeast(0);
  fields("closeDelay", closeDelay).AtLeast(0);
}

void State_Intro::Setup(std::function<void()> onFinisheIntro) {
  callback = std::move(onFinisheIntro);
  skipButton->onClick.Subscribe(this, [this] { Skip(); });
  const float length = videoPlayer->Clip() ? videoPlayer->Length() : 1;
  DelayCall(videoPlayDelay, [this] { PlayVideo(); });
  DelayCall(length + videoPlayDelay + closeDelay, [this] { Back(); });
}

void State_Intro::OnUpdate() { playTime += Time::Delta(); }

void State_Intro::PlayVideo() {
  if (!videoPlayer->Clip()) return;
  videoPlayer->Play();
  soundtrack->Play();
}

void State_Intro::Skip() {
  Zyl::Analytics::Design::SkipIntroVideo(playTime - videoPlayDelay);
  Back();
}

void State_Intro::Back() {
  StopRoutines();
  soundtrack->Stop();
  skipButton->SetInteractable(false);
  const std::function<void()> finish = std::exchange(callback, nullptr);
  GameState::Back();
  if (finish) finish();
}

}  // namespace Varrow
