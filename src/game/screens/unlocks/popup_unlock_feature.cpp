/*
 * Switches on the panel listed for a feature, then starts the inherited timed close.
 */
#include "game/screens/unlocks/popup_unlock_feature.h"

#include <algorithm>

namespace Varrow {

void Popup_UnlockFeature::FeatureItem::Describe(Fields& fields) {
  fields("feature", feature);
  fields("panel", panel);
}

void Popup_UnlockFeature::Describe(Fields& fields) {
  UnlockPopup::Describe(fields);
  fields("featurePanels", featurePanels);
}

void Popup_UnlockFeature::Setup(GameFeature feature, std::function<void()> closed) {
  onClose = std::move(closed);
  const auto item = std::ranges::find(featurePanels, feature, &FeatureItem::feature);
  // A feature without an entry, or with an entry that has no panel, is only logged. The popup
  // still closes by itself and runs `closed`.
  if (item != featurePanels.end() && item->panel) {
    item->panel->SetActive(true);
  } else {
    Log::Error("[Popup_UnlockFeature] Not found any panel for {}.", EnumName(feature));
  }
  StartAutoClose();
}

}  // namespace Varrow
