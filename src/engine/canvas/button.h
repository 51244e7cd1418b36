#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/shows_ahead.h"

// Clicks when the finger lifts over it. While it is held its face sinks; while it is disabled it is dulled.
class Button : public UiComponent, public IPressHandler, public IShowsAhead {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  bool Interactable() const { return interactable; }  // its own flag
  void SetInteractable(bool value);
  // It is enabled and interactable, and so is every group above it.
  bool Responds() const;
  bool IsPressed() const { return pressed; }

  // What a tap does, without the finger and whether or not the button would respond to one.
  virtual void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Its pressed and disabled looks, and its face held down.
  void TellShows(ShowsAhead& shows) const override;

  BindableEvent<> onClick;
  Event<> onFeedback;  // before onClick, and apart from it, so that clearing its listeners leaves the sound

  // Their red, green and blue tint the image. Their alpha is for code that fades the whole button with a group.
  Color normalColor;
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.7f};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  void ShowLook();

  bool interactable = true;
  Ref<Image> image;  // the one on its own object, unless authored
  Shared<Sprite> pressedSprite;
  Shared<Sprite> disabledSprite;
  Ref<LayoutRect> face;  // what is written on it
  float sink = 0;        // how far the face moves down, in layout units
  float pressScale = 1;  // and how it shrinks

  bool pressed = false;
  bool armed = false;  // it responded when the last press began
  bool sunk = false;
};
