#pragma once

#include <functional>
#include <vector>

#include "game/data/game_feature.h"
#include "game/screens/unlocks/unlock_popup.h"

namespace Varrow {

// Announces a feature, and closes itself.
class Popup_UnlockFeature final : public UnlockPopup {
 public:
  void Describe(Fields& fields) override;

  void Setup(GameFeature feature, std::function<void()> closed);  // `closed` runs just before it closes

 private:
  struct FeatureItem {
    void Describe(Fields& fields);

    GameFeature feature = GameFeature::Evolve;
    Ref<Node> panel;
  };

  std::vector<FeatureItem> featurePanels;
};

}  // namespace Varrow
