#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Text;

namespace Quorvel::Widgets {

class UiParticleEmitter;

// A button that sparkles while it can be pressed, and fades as a whole while it cannot.
class UiJuicyButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetText(std::string_view text);
  void SetInteractable(bool value);

  Event<> OnClick;

 private:
  void OnCreate() override;
  void OnStart() override { Sparkle(canBePressed); }
  void Sparkle(bool on);

  Ref<Button> button;
  Ref<Text> caption;
  std::vector<Ref<UiParticleEmitter>> particles;

  Ref<CanvasGroup> canvasGroup;
  float disabledColorAlpha = 1;
  bool canBePressed = true;
};

}  // namespace Quorvel::Widgets
