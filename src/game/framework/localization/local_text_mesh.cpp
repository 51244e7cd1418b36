/*
 * Puts the formatted text into a WorldText, shaped into display order when the language is
 * right-to-left.
 */
#include "game/framework/localization/local_text_mesh.h"

#include "game/framework/ext/text_ex.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/persian_text_ui.h"

namespace Quorvel::Localization {

void LocalTextMesh::Describe(Fields& fields) {
  LocalText::Describe(fields);
  fields("displayText", displayText).Required();
}

// The base display is not called, so displaying does not enable the label; UpdateRectSize is empty
// and needs no late step.
void LocalTextMesh::DisplayText() {
  if (!displayText) return;
  if (autoRtl) TextEx::FitAlignment(displayText, LocalKit::IsRtl());
  const std::string text = FormattedText();
  displayText->SetText(LocalKit::IsRtl() ? PersianTextUI::ShapeText(text) : text);
}

}  // namespace Quorvel::Localization
