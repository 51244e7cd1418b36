/*
 * Carries one feature's record to and from the save, its passed steps last, after their count.
 */
#include "game/profile/records/feature_profile_model.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void FeatureProfileModel::Transfer(RecordLayout& layout) {
  layout("feature", feature);
  layout("tutorialEnable", tutorialEnable);
  layout("tutorialSteps", tutorialSteps);
}

}  // namespace Varrow
