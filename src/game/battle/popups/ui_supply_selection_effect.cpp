/*
 * Plays the lights of a chest's ring and selects the chosen cells, one after another.
 * StartSelectEffect stores the cells and the callback, picks a Pace by the number of cells and
 * runs Train, where one light travels to each goal, or Blink, where random cells flash before each
 * selection. Both may begin with Rotate and finish in EndEffect, as SkipEffect does. The spinning
 * flag is set from the start until EndEffect and decides whether a skip has any effect.
 */
#include "game/battle/popups/ui_supply_selection_effect.h"

#include "engine/canvas/image.h"
#include "engine/canvas/shows_ahead.h"
#include "engine/scene/scene.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {
namespace {

using Quorvel::Audio::AudioPlayer;

constexpr float kSelectionPause = 0.3f;
constexpr float kEndPause = 0.5f;

}  // namespace

void UiSupplySelectionItem::Describe(Fields& fields) {
  fields("supplyIcon", supplyIcon).Required();
  fields("OnActive", OnActive);
  fields("OnSelect", OnSelect);
}

void UiSupplySelectionItem::Setup(const Shared<Sprite>& icon) { supplyIcon->SetSprite(icon); }

void UiSupplySelectionItem::MayShow(ShowsAhead& shows, const Shared<Sprite>& icon) const {
  shows.Picture(*supplyIcon, icon);
}

void UiSupplySelectionItem::SetActivePanel(bool lit) {
  // False does nothing: a passing light is a single event, and no call follows to put it out.
  if (lit) OnActive.Raise();
}

void UiSupplySelectionItem::Select() {
  // Only the order among the sibling nodes changes; the lights go by the order of items, which
  // stays as it is.
  GetNode()->SetAsLastSibling();
  OnSelect.Raise();
}

void UiSupplySelectionEffect::Describe(Fields& fields) {
  fields("items", items).Required();
  fields("startDelay", startDelay).AtLeast(0);

  fields("oneMode", one.mode);
  fields("oneClockwise", one.clockwise);
  fields("oneDuration", one.duration).AtLeast(0);
  // Each light step pauses for wait and the loops count it towards their duration, so zero is not
  // accepted. One selection has no field for rotateDuration, as its lightSpacing of 0 leaves the
  // rotation out.
  fields("oneWait", one.wait).Positive();
  fields("oneDurationEstimateDuration", one.estimate);

  fields("threeMode", three.mode);
  fields("threeClockwise", three.clockwise);
  fields("threeRotateDuration", three.rotateDuration).AtLeast(0);
  fields("threeDuration", three.duration).AtLeast(0);
  fields("threeWait", three.wait).Positive();
  fields("threeDurationEstimateDuration", three.estimate);

  fields("fiveMode", five.mode);
  fields("fiveClockwise", five.clockwise);
  fields("fiveRotateDuration", five.rotateDuration).AtLeast(0);
  fields("fiveDuration", five.duration).AtLeast(0);
  fields("fiveWait", five.wait).Positive();
  fields("fiveDurationEstimateDuration", five.estimate);

  fields("OnStartEffect", OnStartEffect);
  fields("OnEndEffect", OnEndEffect);
  fields("selectedItemSound", selectedItemSound);
  fields("startRotating", startRotating);
  fields("endRotating", endRotating);
}

void UiSupplySelectionEffect::StartSelectEffect(std::vector<int> cells, std::function<void()> ended) {
  animation.Stop();
  indexes = std::move(cells);
  onEndEffect = std::move(ended);
  // Has to be set before SkipEffect can be called below, which would otherwise return without
  // selecting or calling back.
  spinning = true;
  OnStartEffect.Raise();

  const Pace* const pace = CurrentPace();
  if (!pace) return SkipEffect();
  if (pace->mode == EffectTransitionMode::Train) {
    animation = Run(Train(*pace));
  } else {
    animation = Run(Blink(*pace));
  }
}

void UiSupplySelectionEffect::SkipEffect() {
  if (!spinning) return;
  animation.Stop();
  // Goes through all the chosen cells, also those the animation has reached already, so OnSelect
  // can be raised twice for a cell.
  for (const int cell : indexes) items.at(cell)->Select();
  EndEffect();
}

// Depends on the cells last given to StartSelectEffect; before the first start there are none, and
// the answer is 1.
float UiSupplySelectionEffect::EffectDuration() const { return CurrentPace() ? CurrentPace()->estimate : 1; }

const UiSupplySelectionEffect::Pace* UiSupplySelectionEffect::CurrentPace() const {
  switch (indexes.size()) {
    case 1:
      return &one;
    case 3:
      return &three;
    case 5:
      return &five;
    default:
      return nullptr;
  }
}

int UiSupplySelectionEffect::RandomCell() const { return Random::Looks::Range(0, static_cast<int>(items.size())); }

int UiSupplySelectionEffect::Step(int cell, const Pace& pace) const {
  // The modulo closes the ring at both ends: with 24 cells, a clockwise step from 0 gives -1,
  // which becomes 23.
  return Math::Modulo(cell + (pace.clockwise ? -1 : 1), static_cast<int>(items.size()));
}

// As many lights as there are selections circle the ring together.
Routine UiSupplySelectionEffect::Rotate(Pace pace) {
  int first = RandomCell();
  for (float time = 0; time < pace.rotateDuration; time += pace.wait) {
    time += Time::UnscaledDelta();
    for (size_t light = 0; light < indexes.size(); ++light) {
      // With 24 cells, three lights spaced 5 apart and first at 20, cells 20, 1 and 6 light up.
      items[(first + light * pace.lightSpacing) % items.size()]->SetActivePanel(true);
    }
    co_await RealSeconds(pace.wait);
    first = Step(first, pace);
  }
}

Routine UiSupplySelectionEffect::Train(Pace pace) {
  const double startTime = Time::UnscaledNow();
  if (startDelay > 0) co_await RealSeconds(startDelay);
  int runner = RandomCell();
  if (pace.lightSpacing > 0) {
    AudioPlayer::Play(startRotating);
    co_await Rotate(pace);
    AudioPlayer::Play(endRotating);
  }

  for (const int cell : indexes) {
    // A cell outside the ring throws here, before the loop below, which could never reach it.
    const Ref<UiSupplySelectionItem> goal = items.at(cell);
    float time = 0;
    do {
      AudioPlayer::Play(selectedItemSound);
      items[runner]->SetActivePanel(true);
      time += Time::UnscaledDelta();
      co_await RealSeconds(pace.wait);
      time += pace.wait;
      runner = Step(runner, pace);
    } while (time <= pace.duration || runner != cell);
    goal->Select();
    co_await RealSeconds(kSelectionPause);
  }

  // The logged seconds include the start delay but not the end pause.
  Log::Info("Lucky Train : {}", static_cast<float>(Time::UnscaledNow() - startTime));
  co_await RealSeconds(kEndPause);
  EndEffect();
}

Routine UiSupplySelectionEffect::Blink(Pace pace) {
  co_await RealSeconds(startDelay);
  if (pace.lightSpacing > 0) co_await Rotate(pace);

  for (const int cell : indexes) {
    co_await RealSeconds(kSelectionPause);
    for (float time = 0; time < pace.duration; time += pace.wait) {
      time += Time::UnscaledDelta();
      items[RandomCell()]->SetActivePanel(true);
      co_await RealSeconds(pace.wait);
    }
    items.at(cell)->Select();
  }

  co_await RealSeconds(kEndPause);
  EndEffect();
}

void UiSupplySelectionEffect::EndEffect() {
  // The flag is cleared and the callback taken out before it runs, so the callback may start
  // another effect without its state being overwritten afterwards.
  spinning = false;
  OnEndEffect.Raise();
  if (const auto ended = std::exchange(onEndEffect, nullptr)) ended();
}

}  // namespace Varrow
