/*
 * Turns pointer events into clicks, and the button's state into its looks. The handlers only set
 * flags and then call ShowLook, which derives the sprite, tint and face position from them.
 * ShowLook also runs in every late update, so it has to be harmless to repeat.
 */
#include "engine/canvas/button.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/sprite.h"

void Button::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("onClick", onClick);
  fields("image", image);
  fields("pressedSprite", pressedSprite);
  fields("disabledSprite", disabledSprite);
  fields("normalColor", normalColor);
  fields("disabledColor", disabledColor);
  fields("face", face);
  fields("sink", sink);
  fields("pressScale", pressScale).Positive();
}

void Button::Expose(Methods& methods) {
  methods("Click", [this] { Click(); });
  methods("SetInteractable", [this](bool value) { SetInteractable(value); });
}

void Button::SetInteractable(bool value) {
  interactable = value;
  ShowLook();
}

bool Button::Responds() const {
  return interactable && ActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetNode());
}

void Button::Click() {
  onFeedback.RaiseGuarded();
  onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent&) {
  // A click needs the button to respond both here and when the click arrives, so a button enabled
  // in the middle of a press does not fire.
  pressed = armed = Responds();
  ShowLook();
}

void Button::OnPointerUp(const PointerEvent&) {
  // The armed flag is left alone, so that a click that comes after the release can still read it.
  pressed = false;
  ShowLook();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (armed && Responds()) Click();
}

void Button::TellShows(ShowsAhead& shows) const {
  if (const Ref<Image> shown = image ? image : Get<Image>()) {
    shows.Picture(*shown, pressedSprite);
    shows.Picture(*shown, disabledSprite);
  }
  if (face && pressScale != 1) shows.RestsAt(*face->GetNode(), pressScale);
}

void Button::OnEnable() { ShowLook(); }

void Button::OnDisable() {
  pressed = armed = false;
  ShowLook();
}

// A group above can disable it at any time.
void Button::OnLateUpdate() { ShowLook(); }

void Button::ShowLook() {
  // Unlike Responds this leaves out whether the button itself is enabled, so switching the
  // component off lifts the face but does not dull it.
  const bool usable = interactable && CanvasGroup::AllowsInteraction(*GetNode());
  const bool down = pressed && usable;
  if (const Ref<Image> shown = image ? image : Get<Image>()) {
    shown->SetOverrideSprite(!usable ? disabledSprite : down ? pressedSprite : nullptr);
    shown->SetTint((usable ? normalColor : disabledColor).WithAlpha(1));
  }
  // The face moves by a step and not to a stored place, so it may move only when the state
  // changes. With a sink of 4, a press takes 4 from y and the release adds 4 again; without this
  // test, each late update would shift it further.
  if (!face || down == sunk) return;
  sunk = down;
  face->SetAnchoredPosition(face->AnchoredPosition() + Vec2(0, down ? -sink : sink));
  if (pressScale != 1) face->GetNode()->SetLocalScale(down ? pressScale : 1);
}
