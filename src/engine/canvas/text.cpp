/*
 * Leaves measuring and arranging to the layout and the drawing to PaintText. Each query arranges
 * the text anew in the current rectangle. Draw also compares its scale with that of its last
 * drawing, to tell the painter whether the size holds steady.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/text/color_tags.h"
#include "engine/text/text_painter.h"

namespace {

// False for a lone frame, such as a screenshot of a scripted run. Call it for every text that is drawn.
bool PreviousFrameWasDrawn() {
  // Shared by all texts: the first call in a frame settles the answer for the rest of it. Frame 8
  // after 7 gives true, 9 after 7 false.
  static std::optional<int> latest;
  static bool followedAnother = false;
  if (const int frame = Time::FrameCount(); latest != frame) {
    followedAnother = latest == frame - 1;
    latest = frame;
  }
  return followedAnother;
}

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  layout.Describe(fields);
}

void Text::Expose(Methods& methods) {
  methods("SetText", [this](const std::string& text) { SetText(text); });
}

std::string Text::PlainText() const { return Style().colorTags ? WithoutColorTags(GetText()) : GetText(); }

float Text::PreferredWidth() const { return layout.Measure().x; }
float Text::PreferredHeight() const { return layout.Measure(GetRect().Width()).y; }

Rect Text::TextBounds() const { return layout.Arrange(GetRect().LocalRect()).bounds; }
bool Text::Overflows() const { return layout.Arrange(GetRect().LocalRect()).overflows; }

void Text::Draw(const Brush& brush) {
  const float scale = brush.toScreen.Scale().y;
  const float restScale = Canvas::ScaleFactor();
  // The call stands first so that short-circuiting can't skip it; a frame that goes uncounted
  // would make the next look like a lone one.
  const bool steady = !PreviousFrameWasDrawn() || scale == drawnScale || Math::Approximately(scale, restScale);
  drawnScale = scale;
  PaintText(brush.painter, layout.Arrange(GetRect().LocalRect()), Style(), {brush.toScreen, restScale, steady},
            {brush.Faded(TintedColor())});
}
