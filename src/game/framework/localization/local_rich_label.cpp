/*
 * Puts the formatted text into a Text component, with its letters joined first when the language
 * is right-to-left, then lets the base display enable the label until its next late step.
 */
#include "game/framework/localization/local_rich_label.h"

#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/persian_rich_label.h"

namespace Quorvel::Localization {

void LocalRichLabel::Describe(Fields& fields) {
  LocalText::Describe(fields);
  fields("displayText", displayText);
}

void LocalRichLabel::DisplayText() {
  if (!displayText) displayText = GetNode()->GetInChildren<Text>();
  if (!displayText) return;
  displayText->Style().rightToLeft = LocalKit::IsRtl();
  const std::string text = FormattedText();
  displayText->SetText(LocalKit::IsRtl() ? PersianRichLabel::Fix(text) : text);
  LocalText::DisplayText();
}

}  // namespace Quorvel::Localization
