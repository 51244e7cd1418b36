#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/text.h"
#include "game/battle/player/player_logic.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/factory.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "support/battle_test.h"

// Base of tests that look into the top popup of a battle.
class BattlePopupTest : public BattleTest {
 protected:
  static constexpr int kKunai = 11;
  static constexpr int kHelmet = 51;
  static constexpr int kMight = 58;  // lets the kunai evolve

  static Shared<Varrow::SupplyDefinition> Supply(int id) { return Varrow::Factory::Supplies().GetDefinitionConfig(id); }
  static int LevelOf(int id) { return Player().logic->GetSupplyLevel(Supply(id)); }
  static void RaiseTo(int id, int level) {
    while (LevelOf(id) < level) Player().logic->LearnNextLevel(Supply(id));
  }

  // Each name is looked for below the one before.
  template <class... Names>
  static Ref<Node> Part(Names... names) {
    Ref<Node> node = Quorvel::GameManager::CurrentPopup()->GetNode();
    ((node = node->FindDescendant(names)), ...);
    return node;
  }
  template <class... Names>
  static std::string Label(Names... names) {
    return Part(names...)->template Get<Text>()->PlainText();
  }
  template <class... Names>
  static bool Shown(Names... names) {
    return Part(names...)->ActiveInHierarchy();
  }
  // Those of a row's marks that are lit; an evolved supply has one.
  static int LitStars(Ref<Node> owner) {
    const auto& stars = owner->FindDescendant("starsParent")->Children();
    return static_cast<int>(
        std::ranges::count_if(stars, [](Node* star) { return star->ActiveSelf() && star->Child(0)->ActiveSelf(); }));
  }
};
