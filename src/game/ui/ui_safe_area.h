#pragma once

#include "engine/canvas/layout_rect.h"

// Anchors a UI object to the part of the screen that no notch covers. Its parent must fill the screen.
class UiSafeArea final : public UiComponent {
 public:
  // Not compared with the device: at `Ios` it never adjusts by itself, and at the others always.
  enum class Platform { Android = 0, Ios = 1, All = 2 };

  void Describe(Fields& fields) override;

  void RefreshBasedOnPlatform();
  void Refresh();

 private:
  void OnCreate() override { RefreshBasedOnPlatform(); }

  Ref<LayoutRect> target;
  Platform platform = Platform::Ios;
};
