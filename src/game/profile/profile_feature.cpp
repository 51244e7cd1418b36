/*
 * Tracks which features the player's record holds and how far each one's tutorial has come.
 * `AddUnique` has to come first: for a feature without an entry the queries answer false and the
 * changes do nothing.
 */
#include "game/profile/profile_feature.h"

#include <algorithm>

#include "game/profile/profile.h"
#include "game/services/logic/analytics.h"

namespace Profile::Feature {
namespace {

using namespace Varrow;

// The pointer goes into the `features` vector, so do not keep it across `AddUnique`, whose
// insertion may move the entries.
FeatureProfileModel* Find(GameFeature feature) {
  const auto found = std::ranges::find(Data().features, feature, &FeatureProfileModel::feature);
  return found == Data().features.end() ? nullptr : &*found;
}

}  // namespace

bool IsExist(GameFeature feature) { return Find(feature) != nullptr; }

bool AddUnique(GameFeature feature) {
  if (IsExist(feature)) return false;
  Data().features.push_back({.feature = feature, .tutorialEnable = true});
  return true;
}

bool IsTutorialEnable(GameFeature feature) { return IsExist(feature) && Find(feature)->tutorialEnable; }

void SetTutorialEnable(GameFeature feature, bool enable) {
  if (FeatureProfileModel* entry = Find(feature)) entry->tutorialEnable = enable;
}

bool HasTutorialStepPassed(GameFeature feature, TutorialStep step) {
  return IsExist(feature) && std::ranges::count(Find(feature)->tutorialSteps, step) > 0;
}

void PassTutorialStep(GameFeature feature, TutorialStep step, bool isLastStep) {
  if (!IsExist(feature)) return;
  Find(feature)->tutorialSteps.push_back(step);
  Zyl::Analytics::Design::Tutorial(feature, step, isLastStep);
}

// Fills gaps below `step` without reporting them to analytics, and does not record `step` itself.
// For the step two above `Step1` it adds the one between and then `Step1`, skipping those already
// passed; for `Step1` it adds nothing.
void PassAllPreviousSteps(GameFeature feature, TutorialStep step) {
  if (!IsExist(feature)) return;
  for (int number = static_cast<int>(step) - 1; number >= static_cast<int>(TutorialStep::Step1); --number) {
    const auto earlier = static_cast<TutorialStep>(number);
    if (!HasTutorialStepPassed(feature, earlier)) Find(feature)->tutorialSteps.push_back(earlier);
  }
}

}  // namespace Profile::Feature
