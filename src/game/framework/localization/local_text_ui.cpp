/*
 * Shows the label's text in a canvas Text, and shapes right-to-left text and breaks its lines
 * before the component gets it. The first display stores the style and width used for measuring.
 * The base display then enables the label, so that UpdateRectSize can fit its own rectangle in the
 * late step.
 */
#include "game/framework/localization/local_text_ui.h"

#include "engine/core/strings.h"
#include "game/framework/ext/text_ex.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/persian_text_ui.h"

namespace Quorvel::Localization {
namespace {

constexpr float kNarrowestWrap = 20;  // a rectangle no wider than this has not been laid out yet
constexpr float kUnlimitedWidth = 99999;

}  // namespace

void LocalTextUi::Describe(Fields& fields) {
  LocalText::Describe(fields);
  fields("displayText", displayText).Required();
}

void LocalTextUi::DisplayText() {
  if (!displayText) return;
  const float width = displayText->GetRect().Width();
  // Later displays measure with this first width, so a rectangle resized by autoWidth does not
  // move the line breaks.
  if (!settings) settings = {displayText->Style(), width};

  std::string text = FormattedText();
  if (!text.empty() && autoRtl) TextEx::FitAlignment(displayText, LocalKit::IsRtl());
  if (!text.empty() && LocalKit::IsRtl()) {
    text = PersianTextUI::ShapeText(Strings::Replace(text, "\r\n", "\n"));
    if (displayText->Style().wrap && width > 0) {
      std::vector<std::string> lines = Strings::Split(text, '\n');
      for (std::string& line : lines) line = WrapShapedLine(line);
      text = Strings::Join(lines, "\n");
    }
  }
  displayText->SetText(text);
  LocalText::DisplayText();
}

// A shaped line starts at its right end, so the text component would put its last words on top.
std::string LocalTextUi::WrapShapedLine(std::string_view line) const {
  const auto widthOf = [this](std::string_view text) { return TextLayout(text, settings->style).Measure().x; };
  const float space = widthOf(" ");
  const float limit = settings->width > kNarrowestWrap ? settings->width : kUnlimitedWidth;

  const std::vector<std::string> words = Strings::Split(line, ' ');
  std::vector<std::string> lines;
  std::string current;
  float used = 0;
  // Reading starts at the last word. If the line "C B A" has room for two words, it becomes "B A"
  // with "C" on the line below.
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    const float width = space + widthOf(*word);
    // A word wider than the limit still gets a line to itself, since an empty line is never
    // pushed.
    if (used + width > limit && !current.empty()) {
      lines.push_back(std::exchange(current, {}));
      used = 0;
    }
    used += width;
    current = current.empty() ? *word : *word + ' ' + current;
  }
  if (!current.empty()) lines.push_back(current);
  return Strings::Join(lines, "\n");
}

void LocalTextUi::UpdateRectSize() {
  const Ref<LayoutRect> own = GetLayoutRect();
  if (!own || !displayText) return;
  const LayoutRect& inner = displayText->GetRect();
  const Vec2 span = inner.AnchorMax() - inner.AnchorMin();
  // Keeps the margin around a text whose anchors span the full width: own 200, inner 180, span 1
  // and preferred 100 give 120. With a span of 0 the result is the preferred width alone.
  if (autoWidth) own->SetWidth((own->Width() - inner.Width()) * span.x + displayText->PreferredWidth());
  if (autoHeight) own->SetHeight((own->Height() - inner.Height()) * span.y + displayText->PreferredHeight());
}

}  // namespace Quorvel::Localization
