#pragma once

#include "game/data/game_feature.h"

// Unlocked features and their tutorials. For a feature that is not unlocked the questions answer false, and the
// changes do nothing.
namespace Profile::Feature {

bool IsExist(Varrow::GameFeature feature);
bool AddUnique(Varrow::GameFeature feature);  // unlocks it with its tutorial on; false when it was unlocked already

bool IsTutorialEnable(Varrow::GameFeature feature);
void SetTutorialEnable(Varrow::GameFeature feature, bool enable);
bool HasTutorialStepPassed(Varrow::GameFeature feature, Varrow::TutorialStep step);
void PassTutorialStep(Varrow::GameFeature feature, Varrow::TutorialStep step, bool isLastStep);
void PassAllPreviousSteps(Varrow::GameFeature feature, Varrow::TutorialStep step);  // without reporting them

}  // namespace Profile::Feature
