#pragma once

#include <functional>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"

class Image;
class ShowsAhead;
class Sprite;

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

// One cell of a chest's ring. Its template gives the two events their looks.
class UiSupplySelectionItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Shared<Sprite>& icon);
  // For preparing its drawings ahead: it may be set up with this icon.
  void MayShow(ShowsAhead& shows, const Shared<Sprite>& icon) const;
  void SetActivePanel(bool lit);
  void Select();  // it draws above its neighbours from then on

  BindableEvent<> OnActive;  // a light passes
  BindableEvent<> OnSelect;

 private:
  Ref<Image> supplyIcon;
};

enum class EffectTransitionMode { Blink = 0, Train = 1 };

// Runs lights around a ring of cells, in real time, and stops them on cells that were chosen beforehand.
class UiSupplySelectionEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

  // One, three or five cells are played out; any other number is selected at once.
  void StartSelectEffect(std::vector<int> cells, std::function<void()> ended);
  void SkipEffect();             // does nothing unless it is running
  float EffectDuration() const;  // an estimate, in seconds

  const std::vector<Ref<UiSupplySelectionItem>>& Items() const { return items; }

  BindableEvent<> OnStartEffect;
  BindableEvent<> OnEndEffect;

 private:
  using Sound = Shared<Quorvel::Audio::AudioPlayerProfile>;

  // How one number of selections is played. Times are seconds.
  struct Pace {
    float estimate = 1;
    int lightSpacing = 0;      // in cells, during the rotation; 0 for no rotation
    float rotateDuration = 2;  // before the first selection
    EffectTransitionMode mode = EffectTransitionMode::Train;
    bool clockwise = false;  // against the order of the cells
    float duration = 1;      // of each selection, at least
    float wait = 0.1f;       // of each step
  };

  const Pace* CurrentPace() const;  // null for a number that has none
  int RandomCell() const;
  int Step(int cell, const Pace& pace) const;

  Routine Train(Pace pace);
  Routine Blink(Pace pace);
  Routine Rotate(Pace pace);
  void EndEffect();

  std::vector<Ref<UiSupplySelectionItem>> items;  // in ring order
  float startDelay = 1;
  Pace one{.estimate = 3.8f};
  Pace three{.estimate = 4.5f, .lightSpacing = 5};
  Pace five{.estimate = 16.3f, .lightSpacing = 3};
  Sound selectedItemSound;
  Sound startRotating;
  Sound endRotating;

  std::vector<int> indexes;
  std::function<void()> onEndEffect;
  RoutineHandle animation;
  bool spinning = false;
};

}  // namespace Varrow
