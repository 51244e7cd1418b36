#pragma once

#include <functional>

#include "game/framework/states/game_state.h"
#include "game/meta/game_feature.h"

namespace Varrow {

// Announces a feature, and closes itself.
class Popup_UnlockFeature final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  void Setup(GameFeature feature, std::function<void()> closed);  // `closed` runs just before it closes
};

}  // namespace Varrow
