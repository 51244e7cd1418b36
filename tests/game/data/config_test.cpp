/*
 * Checks the configuration singleton, the debug switch and a few small data types that game code
 * reads. The debug switch links two of the tests: one settings key holds an integer,
 * Config::DebugMode reads it, and SetDebugMode writes it and brings the scene's Console in line.
 * The remaining tests look at values straight after loading, or at names and texts derived from
 * loaded fields.
 */
#include "game/data/config/config.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "game/data/basic_upgrade_system_config.h"
#include "game/data/config/ad_place.h"
#include "game/data/physics_layer.h"
#include "game/data/toast_message_config.h"
#include "game/debug/console/console.h"
#include "support/game_test.h"

namespace {

using Quorvel::Console;

class GameConfig : public GameTest {
 protected:
  static constexpr std::string_view kKey = "FoundationConfigs.DebugMode";
};

TEST_F(GameConfig, ShipsTheCurrentSaveLayoutAndNoCheats) {
  EXPECT_EQ(Config::Instance().version, 101);
  EXPECT_FALSE(Config::GodMode());
  EXPECT_FALSE(Config::TestMode());
  EXPECT_EQ(Config::AdPlaces().endLevel->type, Zyl::AdLogic::Type::Interstitial);
  EXPECT_EQ(Varrow::ToastMessageConfig::Instance().notEnoughCoin, "Not Enough Coin");

  EXPECT_FALSE(Console::Enabled());
  EXPECT_FALSE(Settings::Has(kKey));
}

TEST_F(GameConfig, DebugModeIsAStoredSettingThatSwitchesTheConsole) {
  WriteAsset("Configs/Config.json", "{}");  // loading it would throw
  // The stored integer counts as on when it is above zero: -1 and 0 read as off, and 2 reads as on
  // although SetDebugMode itself writes just 0 or 1.
  for (const auto& [stored, on] : {std::pair{-1, false}, {0, false}, {2, true}}) {
    Settings::SetInt(kKey, stored);
    EXPECT_EQ(Config::DebugMode(), on);
  }
  // The repeated true checks that switching on twice leaves one console, not two. The false must
  // then remove it, and the last true must be able to bring it back.
  for (const bool on : {true, true, false, true}) {
    Config::SetDebugMode(on);
    EXPECT_EQ(Settings::GetInt(kKey), on ? 1 : 0);
    EXPECT_EQ(Scene::FindAll<Console>().size(), on ? 1u : 0u);
  }
}

TEST_F(GameConfig, ARunThatStartsInDebugModeGetsTheConsole) {
  // The setting has to be stored before the Config::Instance call below, since that call is what
  // brings up the console here.
  Settings::SetInt(kKey, 1);
  AppInfo::Set({"com.example", "Example", "2.5"});
  Config::Instance();
  EXPECT_TRUE(Console::Enabled());
  EXPECT_THAT(Console::OnDisplayInfo("ignored"), testing::MatchesRegex("Ver: 2.5\nId: ([0-9A-F]{4} ){7}[0-9A-F]{4}"));
}

TEST_F(GameConfig, EveryBattleLayerExists) {
  using namespace Varrow::PhysicsLayer;
  // A set drops duplicates, so two layers that resolve to the same value would leave fewer than
  // seven entries.
  const std::set layers{Default(),         Enemy(),        Player(), NormalProjectile(), BouncingProjectile(),
                        CollectableItem(), ScreenOutZone()};
  EXPECT_EQ(layers.size(), 7u);
}

TEST_F(GameConfig, ASupplyBandDescribesItself) {
  EXPECT_EQ((Model::SupplyChoiceChance{{1, 5}, 0.3f, 1}).ToString(), "From: 1 To 5, Active: 0.3, Passive: 1");
}

TEST_F(GameConfig, SpecialUpgradesAreNamedAfterTheirAbilities) {
  WriteAsset("Test/dash.json", R"({"@type": "Ability"})");
  WriteAsset("Test/upgrades.json", R"({"@type": "BasicUpgradeSystemConfig",
      "specialUpgrade": {"abilities": [{"ability": "Test/dash"}, {"name": "stale"}]}})");
  const auto upgrades = Assets::Load<Varrow::Systems::BasicUpgradeSystemConfig>("Test/upgrades");
  // The name is the last part of the ability's path, so "Test/dash" gives "dash". An entry without
  // an ability loses its stored "stale" and ends up with an empty name.
  EXPECT_EQ(upgrades->specialUpgrade.abilities.at(0).name, "dash");
  EXPECT_EQ(upgrades->specialUpgrade.abilities.at(1).name, "");
}

}  // namespace
