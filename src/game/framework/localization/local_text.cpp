/*
 * Keeps a label's text before formatting and decides when it is displayed again: a new text, new
 * arguments, a resize, an enabling or a language change leads to DisplayText, which derived
 * classes override. The base DisplayText enables the label, and the late step that follows fits
 * the rectangle and disables it.
 */
#include "game/framework/localization/local_text.h"

#include "game/framework/localization/local_kit.h"

namespace Quorvel::Localization {

void LocalText::LanguageChanged() {
  for (const Ref<LocalText>& label : Scene::FindAll<LocalText>()) {
    // A label without a key gets its text from code, so there is no translation to read for it.
    if (!label || label->stringKey.empty()) continue;
    // One faulty translation must not leave the other labels in the old language.
    Guarded([&] {
      label->ReadKey();
      label->DisplayText();
    });
  }
}

void LocalText::Describe(Fields& fields) {
  Base::Describe(fields);
  fields("autoRtl", autoRtl);
  fields("autoWidth", autoWidth);
  fields("autoHeight", autoHeight);
  fields("stringKey", stringKey);
}

void LocalText::Check(Problems& problems) const {
  if (!stringKey.empty() && !LocalKit::InAnyFile(stringKey)) {
    problems.At("stringKey").Report("no string file holds the key \"{}\"", stringKey);
  }
}

void LocalText::Expose(Methods& methods) {
  methods("SetText", [this](const std::string& text) { SetText(text); });
}

void LocalText::SetText(std::string_view text) {
  localargs.reset();
  if (text == textbase) return;
  textbase = text;
  DisplayText();
}

void LocalText::SetFormatedText(std::vector<FormatArgument> arguments) {
  localargs = std::move(arguments);
  ReadKey();
  DisplayText();
}

void LocalText::DisplayText() { SetEnabled(true); }

// Without arguments the text is returned as it is, braces included. An empty list of arguments
// still goes through FormatList.
std::string LocalText::FormattedText() const { return localargs ? FormatList(textbase, *localargs) : textbase; }

void LocalText::OnCreate() {
  if (const Ref<LayoutRect> rect = GetLayoutRect()) rect->onResized.Subscribe(this, [this] { DisplayText(); });
}

void LocalText::OnEnable() {
  ReadKey();
  DisplayText();
}

void LocalText::OnLateUpdate() {
  // The fitting must come first, because the label gets no further late step once it is disabled.
  UpdateRectSize();
  SetEnabled(false);
}

void LocalText::ReadKey() {
  if (!stringKey.empty()) textbase = LocalKit::Get(stringKey);
}

}  // namespace Quorvel::Localization
