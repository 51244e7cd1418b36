#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// A short message over every screen, which removes itself. Its time is scaled, so it stays while the game is paused.
class UiToastMessage : public Component {
 public:
  // Each call makes a toast of its own, from the factory's template.
  static Ref<UiToastMessage> Show(std::string_view text, bool autoHide = true, std::optional<float> overrideDelay = {});
  static Ref<UiToastMessage> ShowByKey(const std::string& key, bool autoHide = true,
                                       std::optional<float> overrideDelay = {});
  static bool IsShowing();  // any of them

  void Describe(Fields& fields) override;

  virtual void ShowInstance(std::string_view text, bool hidesItself);
  virtual void HideInstance();

  float HideDelay() const { return hideDelay; }
  void SetHideDelay(float seconds) { hideDelay = seconds; }

 protected:
  void OnCreate() override;
  void OnEnable() override { onEnableEvent.Raise(); }
  void OnDisable() override { onDisableEvent.Raise(); }
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  bool hideOnShowIfIsShowing = false;
  float hideDelay = 3;
  Ref<Quorvel::Localization::LocalText> uiText;
  BindableEvent<> onShowEvent;
  BindableEvent<> onHideEvent;
  BindableEvent<> onEnableEvent;
  BindableEvent<> onDisableEvent;

  bool isShowing = false;
  float showingTimer = 0;
  bool autoHide = true;
};

}  // namespace Varrow
