/*
 * Registers the three unlock popups and hands RulePopups two functions: one opens the feature
 * announcement, the other tells whether such an announcement is among the manager's popups.
 */
#include "game/screens/unlocks/types.h"

#include <algorithm>

#include "engine/assets/types.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rule_popups.h"
#include "game/screens/unlocks/popup_player_level_up.h"
#include "game/screens/unlocks/popup_unlock_chapter.h"
#include "game/screens/unlocks/popup_unlock_feature.h"

namespace {

using Quorvel::GameManager;

void OpenUnlock(Varrow::GameFeature feature, std::function<void()> closed) {
  GameManager::OpenPopup<Varrow::Popup_UnlockFeature>()->Setup(feature, std::move(closed));
}

bool UnlockShown() {
  // The whole list is searched, not just the current popup, so an announcement beneath another
  // popup counts. Chapter and player level popups do not.
  return std::ranges::any_of(GameManager::Popups(), [](const Ref<Quorvel::GameState>& popup) {
    return static_cast<bool>(popup->Cast<Varrow::Popup_UnlockFeature>());
  });
}

}  // namespace

void RegisterUnlockScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_PlayerLevelUp, Popup_UnlockChapter, Popup_UnlockFeature>();
  RulePopups::InstallUnlock(OpenUnlock, UnlockShown);
}
