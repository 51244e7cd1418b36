/*
 * Moves a part between its shown pose and a hidden one by blending position, scale and alpha along
 * a curve. Show and Hide only record a request with a delay; the update counts that down, then
 * sets both ends of the blend and restarts the timer, and later updates apply the pose. Creation
 * has to come first, as it finds the components and settles the shown pose from which the slides
 * are measured.
 */
#include "game/framework/states/ui_show_hide.h"

#include <utility>

#include "engine/animation/animator.h"
#include "game/framework/states/ui_show_hide_config.h"

namespace Quorvel {
namespace {

constexpr float kSlide = 600;    // layout units
constexpr float kLinger = 0.5f;  // seconds of its hide animation that a closing part gets

// Lays the preset over `config` for good, and answers the whole delay.
float GetConfigById(UiShowHide::Config& config, int id) {
  const UiShowHide::Config* const preset = UiShowHideConfig::GetStateById(id);
  if (!preset) return config.delay;
  const float ownDelay = config.delay;
  config = *preset;
  // The preset has just overwritten the part's own delay. With 0.2 here and 0.3 in the preset,
  // each call answers 0.5; without this line the next one would answer 0.6.
  config.delay = ownDelay;
  return ownDelay + preset->delay;
}

std::vector<Ref<UiShowHide>> PartsOf(Ref<Node> parent) {
  std::vector<Ref<UiShowHide>> parts;
  if (parent) parts = parent->GetAllInChildren<UiShowHide>();
  std::erase_if(parts, [](const Ref<UiShowHide>& part) { return !part->ActiveAndEnabled(); });
  return parts;
}

}  // namespace

void UiShowHide::Config::Describe(Fields& fields) {
  fields("delay", delay).AtLeast(0);
  fields("curve", curve);
  fields("direction", direction);
  fields("scale", scale);
  fields("alpha", alpha).Between(0, 1);
}

void UiShowHide::ShowAll(Ref<Node> parent, float extraDelay) {
  for (const Ref<UiShowHide>& part : PartsOf(parent)) part->Show(extraDelay);
}

float UiShowHide::HideAll(Ref<Node> parent, float extraDelay) {
  float longest = 0;
  // The longest wait rather than the sum, as the parts hide side by side. With none showing the
  // answer is 0.
  for (const Ref<UiShowHide>& part : PartsOf(parent)) longest = std::max(longest, part->Hide(extraDelay));
  return longest;
}

void UiShowHide::SetVisible(Ref<Node> parent, bool visible, float extraDelay) {
  if (visible) {
    ShowAll(parent, extraDelay);
  } else {
    HideAll(parent, extraDelay);
  }
}

void UiShowHide::Describe(Fields& fields) {
  fields("autoShow", autoShow);
  fields("startConfigId", startConfigId);
  fields("startConfig", startConfig);
  fields("hideConfigId", hideConfigId);
  fields("hideConfig", hideConfig);
  fields("shownPose", shownPose);
}

void UiShowHide::State::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("position", position);
  fields("scale", scale);
}

void UiShowHide::Expose(Methods& methods) {
  methods("Show", [this](float extraDelay) { Show(extraDelay); });
  methods("Hide", [this](float extraDelay) { Hide(extraDelay); });
}

void UiShowHide::Check(Problems& problems) const {
  for (const int id : {startConfigId, hideConfigId}) {
    problems.Require(id <= 0 || UiShowHideConfig::GetStateById(id), "there is no show/hide preset {}", id);
  }
}

// It comes into view from the hidden scale of its start.
void UiShowHide::TellShows(ShowsAhead& shows) const {
  const Vec3 own = shownPose ? shownPose->scale : GetNode()->LocalScale();
  const float shown = std::max(std::abs(own.x), std::abs(own.y));
  // A copy, because the lookup writes the preset into what it is given.
  Config coming = startConfig;
  GetConfigById(coming, startConfigId);
  const float hidden = std::max(std::abs(coming.scale.x), std::abs(coming.scale.y));
  // A part shown at scale 2 that comes in from scale 1 is reported as 0.5. A shown scale of 0 has
  // no such ratio.
  if (shown > 0) shows.StartsAt(*GetNode(), hidden / shown);
}

void UiShowHide::Show(float extraDelay) {
  // The flag turns at the request, not when the animation starts, so a repeated Show does not
  // restart the delay, and a Show during the delay of a Hide replaces it.
  if (std::exchange(isShowing, true)) return;
  delayTime = GetConfigById(startConfig, startConfigId) + extraDelay;
  pending = Pending::Show;
}

float UiShowHide::Hide(float extraDelay) {
  if (!std::exchange(isShowing, false)) return 0;
  delayTime = GetConfigById(hideConfig, hideConfigId) + extraDelay;
  // This and the next line take effect with the request, before the delay has run out.
  if (animator) animator->SetEnabled(false);
  if (group) group->SetCatchesPointer(false);
  pending = Pending::Hide;
  // A delay of 0.2 answers 0.7, by which time the part is about halfway through its 1 s animation.
  return delayTime + kLinger;
}

bool UiShowHide::Visible() const { return Get<CanvasGroup>()->Interactable(); }

void UiShowHide::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

Rect UiShowHide::ShownScreenRect() const {
  const Rect now = rect->ScreenRect();
  const Ref<LayoutRect> parent = GetNode()->Parent() ? GetNode()->Parent()->Get<LayoutRect>() : nullptr;
  if (!shownPose || !parent || parent->Height() <= 0) return now;
  // The slide is in the parent's layout units.
  const float pixels = parent->ScreenRect().Height() / parent->Height();
  // With a parent 540 units high that covers 1080 pixels, a part still 600 units away from its
  // shown place is moved by 1200 pixels.
  const Vec2 slide = (shownPose->position - rect->AnchoredPosition()) * pixels;
  return {now.min + slide, now.max + slide};
}

void UiShowHide::OnCreate() {
  rect = GetNode()->GetOrAdd<LayoutRect>();
  group = GetNode()->GetOrAdd<CanvasGroup>();
  animator = Get<Animator>();
  GetConfigById(startConfig, startConfigId);
  if (!shownPose) shownPose = Capture();
  current = *shownPose;
  destination = HiddenPose(startConfig, -1);
  group->SetCatchesPointer(false);
  curve = startConfig.curve;
  // The timer still has its initial 1, so this puts the part at the end of the curve, in its
  // hidden pose, without an animation.
  PerformState();
}

void UiShowHide::OnStart() {
  if (autoShow == AutoShow::ThisAndChildren) ShowAll(GetNode());
  if (autoShow == AutoShow::This) Show();
}

void UiShowHide::OnUpdate() {
  if (timer < 1) {
    timer += Time::UnscaledDelta();
    PerformState();
    // Only a finished show switches the animator on, and taking the flag makes that happen once.
    if (timer >= 1 && std::exchange(animatesAtEnd, false) && animator) animator->SetEnabled(true);
  }
  if (pending == Pending::Nothing) return;
  // Comes after the pose step, so an animation begun here first moves in the next update.
  delayTime -= Time::UnscaledDelta();
  if (delayTime > 0) return;
  if (std::exchange(pending, Pending::Nothing) == Pending::Show) {
    BeginShowing();
  } else {
    BeginHiding();
  }
}

UiShowHide::State UiShowHide::Capture() const {
  return {group->Alpha(), rect->AnchoredPosition(), GetNode()->LocalScale()};
}

// `side` is -1 before showing and 1 after hiding, so with one direction a part comes and goes the same way.
UiShowHide::State UiShowHide::HiddenPose(const Config& config, float side) const {
  // With a direction of 1 in x, the part waits at 600 units less than its shown x and leaves to
  // 600 units more.
  return {config.alpha, shownPose->position + side * kSlide * Vec2(config.direction), config.scale};
}

void UiShowHide::BeginShowing() {
  group->SetCatchesPointer(true);
  // A show starts from the hidden pose even when it interrupts a hide.
  current = HiddenPose(startConfig, -1);
  destination = *shownPose;
  curve = startConfig.curve;
  timer = 0;
  animatesAtEnd = true;
}

void UiShowHide::BeginHiding() {
  // A hide starts from wherever the part stands, so interrupting a show causes no jump.
  current = Capture();
  destination = HiddenPose(hideConfig, 1);
  curve = hideConfig.curve;
  timer = 0;
  animatesAtEnd = false;
}

void UiShowHide::PerformState() {
  const float progress = curve.Evaluate(Math::Clamp01(timer));
  // Position and scale may overshoot: at a progress of 1.1, a slide from -600 to 0 stands at 60.
  // Alpha is held between its two ends.
  rect->SetAnchoredPosition(Math::LerpUnclamped(current.position, destination.position, progress));
  GetNode()->SetLocalScale(Math::LerpUnclamped(current.scale, destination.scale, progress));
  group->SetAlpha(Math::Lerp(current.alpha, destination.alpha, progress));
}

}  // namespace Quorvel
