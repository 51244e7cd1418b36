/*
 * Turns the display's safe rectangle into fractions of the screen and sets them as the target's
 * anchors, at creation unless the platform is `Ios`.
 */
#include "game/ui/ui_safe_area.h"

#include "engine/assets/fields.h"
#include "engine/render/display.h"

void UiSafeArea::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("platform", platform);
}

void UiSafeArea::RefreshBasedOnPlatform() {
  if (platform != Platform::Ios) Refresh();
}

void UiSafeArea::Refresh() {
  const Rect safe = Display::SafeArea();
  target->SetAnchors(safe.min / Display::Size(), safe.max / Display::Size());
}
