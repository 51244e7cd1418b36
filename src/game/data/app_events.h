#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "game/data/game_feature.h"

namespace Varrow {
class Item;
}

// What the battle, the rules and the menus tell each other. Raise with RaiseGuarded, unless a comment says otherwise.
namespace Varrow::App::Events {

inline constinit Event<> OnFirstLoginPerDay;
inline constinit Event<int> OnGemEarned;
inline constinit Event<int> OnGemSpent;
inline constinit Event<int> OnCoinEarned;
inline constinit Event<> OnChestOpened;
inline constinit Event<> OnMainSequenceCompleted;  // raised plainly

namespace Gameplay {
inline constinit Event<> OnGameStarted;
inline constinit Event<> OnGameFinished;        // the result is known, and not shown yet
inline constinit Event<> OnGameResultFinished;  // the result is closed and the battle torn down
}  // namespace Gameplay

namespace Purchase {
inline constinit Event<> OnShopAnyPackClaimed;
inline constinit Event<> OnBillingDetailsUpdated;
inline constinit Event<const std::string&> OnBillingSuccessed;  // with the product id
inline constinit Event<> OnEnergyPurchased;
inline constinit Event<> OnShopPurchased;
inline constinit Event<> OnShopHighChestClaimed;
}  // namespace Purchase

namespace Items {
inline constinit Event<Shared<Item>> OnClaimed;
inline constinit Event<Shared<Item>> OnEquppied;
inline constinit Event<Shared<Item>> OnUnEquppied;
inline constinit Event<Shared<Item>> OnLevelUp;
inline constinit Event<> OnMerged;
}  // namespace Items

namespace Player {
inline constinit Event<> OnLevelUp;
inline constinit Event<> OnUpgraded;
inline constinit Event<> OnEvolved;
}  // namespace Player

namespace Patrol {
inline constinit Event<> OnPatrolClaimed;
inline constinit Event<> OnQuickPatrolClaimed;
}  // namespace Patrol

// Both are raised plainly.
namespace Feature {
inline constinit Event<GameFeature> OnFeatureUnlocked;
inline constinit Event<GameFeature> OnFeatureTutorialLastStepPassed;
}  // namespace Feature

}  // namespace Varrow::App::Events
