#pragma once

#include "engine/canvas/layout_rect.h"

// Fades its object with all below it, and can take them out of the pointer's way or disable their controls.
class CanvasGroup final : public UiComponent {
 public:
  void Describe(Fields& fields) override;
  // So that a template can take a faded group out of the pointer's way.
  void Expose(Methods& methods) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Math::Clamp01(value); }
  // When off, touches pass through.
  bool CatchesPointer() const { return catchesPointer; }
  void SetCatchesPointer(bool value) { catchesPointer = value; }
  // When off, controls still stop touches, but look disabled and do nothing.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  // What the groups on an object and above it come to.
  static float AlphaOf(const Node& node);
  static bool AllowsPointer(const Node& node);
  static bool AllowsInteraction(const Node& node);

 private:
  float alpha = 1;
  bool catchesPointer = true;
  bool interactable = true;
};
