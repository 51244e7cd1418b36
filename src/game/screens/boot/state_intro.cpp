/*
 * Plays the intro film and its soundtrack, and closes the screen by delayed calls that can be held
 * and resumed. Setup arms the calls. OnUpdate watches for popups: a hold stops the calls and banks
 * the time run so far, and a release arms them again for what is left. The timer and the skip
 * button both end in Back, which hands control to the callback.
 */
#include "game/screens/boot/state_intro.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "game/framework/audio/play_sound.h"
#include "game/framework/states/game_manager.h"
#include "game/screens/boot/popup_loading.h"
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
  // Without a clip a length of one second stands in, so the screen still closes by itself.
  length = videoPlayer->Clip() ? videoPlayer->Length() : 1;
  setUp = true;
  Arm();
}

bool State_Intro::Held() const {
  return std::ranges::any_of(Quorvel::GameManager::Popups(),
                             [](const Ref<Quorvel::GameState>& popup) { return !popup.As<Popup_Loading>(); });
}

// The film starts after its delay and the screen closes after the film and its own delay, on the scaled clock, less
// the time it was held.
void State_Intro::Arm() {
  armedAt = Time::Now();
  if (!started) {
    // With a delay of 3 seconds and a hold after 2, `ran` is 2 and the film starts 1 second after
    // the release.
    DelayCall(videoPlayDelay - ran, [this] {
      started = true;
      PlayVideo();
    });
  }
  DelayCall(length + videoPlayDelay + closeDelay - ran, [this] { Back(); });
}

void State_Intro::OnUpdate() {
  const bool nowHeld = setUp && Held();
  if (nowHeld != held) {
    held = nowHeld;
    videoPlayer->SetEnabled(!held);
    soundtrack->Source()->paused = held;
    if (held) {
      // Only the span since the last Arm is added, so several holds add up correctly.
      ran += static_cast<float>(Time::Now() - armedAt);
      StopRoutines();
    } else {
      Arm();
    }
  }
  if (!held) playTime += Time::Delta();
}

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
  // Cleared first, so that OnUpdate sees no end of a hold and arms no new calls on a closing
  // screen.
  setUp = false;
  held = false;
  StopRoutines();
  soundtrack->Stop();
  skipButton->SetInteractable(false);
  // Taken out before it is called, so a second Back finds nothing to run.
  const std::function<void()> finish = std::exchange(callback, nullptr);
  GameState::Back();
  if (finish) finish();
}

}  // namespace Varrow
