#pragma once

#include <vector>

#include "game/data/game_feature.h"
#include "game/profile/records/profile_model.h"

namespace Varrow {

// A feature is unlocked once it has one of these.
struct FeatureProfileModel : ProfileModel<FeatureProfileModel> {
  void Transfer(RecordLayout& layout);

  GameFeature feature = GameFeature::Evolve;
  bool tutorialEnable = false;
  std::vector<TutorialStep> tutorialSteps;  // as they were passed; one may come twice
};

}  // namespace Varrow
