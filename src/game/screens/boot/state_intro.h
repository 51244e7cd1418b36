#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

class Button;
class ClipPlayer;

namespace Quorvel::Audio {
class PlayMusic;
}

namespace Varrow {

// A new player's first screen: a short film, which ends by itself or is skipped. It holds, film, sound and clock, while
// a popup other than the loading cover stands over it, such as the notice of a damaged save, so that the player sees
// it from its start.
class State_Intro final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::function<void()> onFinisheIntro);  // it runs once, however the intro ends
  void Back() override;

 private:
  void OnUpdate() override;
  bool Held() const;
  void Arm();
  void PlayVideo();
  void Skip();

  Ref<ClipPlayer> videoPlayer;
  Ref<Quorvel::Audio::PlayMusic> soundtrack;
  Ref<Button> skipButton;
  float videoPlayDelay = 3;  // seconds; the loading cover is still up
  float closeDelay = 3;

  std::function<void()> callback;
  float length = 1;    // of the film, in seconds
  float playTime = 0;  // seconds on screen, while not held
  float ran = 0;       // seconds since the set-up, while not held, up to the last hold
  double armedAt = 0;  // when the delayed calls were last set up
  bool setUp = false;
  bool held = false;
  bool started = false;  // the film
};

}  // namespace Varrow
