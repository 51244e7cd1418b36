#include "game/ui/framework/ui_progress_bar.h"

namespace Quorvel {

void UIProgressBar::Describe(Fields& fields) {
  fields("anchor", anchor).Required();
  fields("bar", bar).Required();
  fields("barBound", barBound);
  fields("value", value).Between(0, 1);
}

void UIProgressBar::SetValue(float newValue) {
  value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
  const float width = value * (anchor->Width() - barBound.y);
  const bool shows = width > barBound.x;
  bar->SetActive(shows);
  if (shows) bar->SetWidth(width);
}

// A row or a column settles the full width only after the value was first set.
void UIProgressBar::OnCreate() {
  anchor->onResized.Subscribe(this, [this] { SetValue(value); });
  SetValue(value);
}

}  // namespace Quorvel
