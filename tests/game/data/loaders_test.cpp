/*
 * Checks that the loaders behind Factory find configs by id, name, class and type, and that a
 * wrong id either throws with a logged message or answers with nothing. LoadersTest reads the
 * content its fixture provides, while OwnContentTest writes small JSON files and reads them back.
 * There each test settles the container list with UseContainers before it asks a loader, since
 * that list decides which loader serves. The last test turns to the asset check, which must report
 * files that a look-up would confuse.
 */
#include "engine/assets/types.h"
#include "game/boot.h"
#include "game/data/factory.h"
#include "game/data/loaders/resource_container.h"
#include "game/data/supplies/ability.h"
#include "game/data/supplies/supply_upgrade_base.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

using testing::ElementsAre;

using LoadersTest = GameTest;

TEST_F(LoadersTest, EveryItemComesInEveryClassWithAscendingIds) {
  Resource::Items::IItemsLoader& items = Factory::Items();
  for (const Shared<ItemConfig>& common : items.GetItemsByClass(ItemClassEnum::Common)) {
    std::vector<ItemClassEnum> classes;
    for (const Shared<ItemConfig>& variant : items.GetItemsByName(common->Name()))
      classes.push_back(variant->Class()->Enum());
    EXPECT_EQ(classes, EnumValues<ItemClassEnum>()) << common->Name();
  }
  // A look-up by numeric id and one by enum must end at the same items: class id 7 is Epic, type
  // id 3 is Necklace.
  EXPECT_EQ(items.GetItemsByClass(items.GetClass(7)), items.GetItemsByClass(ItemClassEnum::Epic));
  EXPECT_EQ(items.GetItemsByType(items.GetType(3)), items.GetItemsByType(ItemTypeEnum::Necklace));
  EXPECT_EQ(items.GetAllTypes().size(), kItemSlots.size());
}

// A grade keeps the abilities of the grades below, and tells only the one it brings: each line of an item's card is
// its own grade's.
TEST_F(LoadersTest, EachGradeKeepsTheAbilitiesBelowAndTellsOnlyItsOwn) {
  Resource::Items::IItemsLoader& items = Factory::Items();
  for (const Shared<ItemConfig>& common : items.GetItemsByClass(ItemClassEnum::Common)) {
    const std::vector<Shared<ItemConfig>> variants = items.GetItemsByName(common->Name());
    EXPECT_TRUE(common->Abilities().empty()) << common->Name();
    for (size_t i = 1; i < variants.size(); ++i) {
      const auto& below = variants[i - 1]->Abilities();
      const auto& own = variants[i]->Abilities();
      // Fatal, because the loop below reads own at each index of below.
      ASSERT_GE(own.size(), below.size()) << variants[i]->Name();
      for (size_t k = 0; k < below.size(); ++k) EXPECT_TRUE(own[k]->CompareWith(*below[k])) << variants[i]->Name();
      const auto told = std::ranges::count_if(own, [](const auto& ability) { return !ability->description.empty(); });
      EXPECT_EQ(told, 1) << variants[i]->Name() << " " << variants[i]->Class()->Name();
      // With exactly one description in the list, this places it at the end, after the abilities
      // kept from below.
      EXPECT_EQ(variants[i]->AbilityDescriptions(), own.back()->description);
    }
  }
}

TEST_F(LoadersTest, AMissingIdThrowsOrAnswersNone) {
  EXPECT_THROW(Factory::Items().Get(1), std::out_of_range);
  EXPECT_THROW(Factory::Items().GetClass(16), std::out_of_range);
  EXPECT_THAT(TakeErrors(), ElementsAre("[ItemsRuntimeLoader] 1 is not valid as item id!",
                                        "[ItemsRuntimeLoader] 16 is not valid as item class id!"));
  EXPECT_FALSE(Factory::Items().GetCommonMaterial(ItemTypeEnum::Belt, ItemClassEnum::Good));
  EXPECT_FALSE(Factory::Chapter().GetChapterConfig(static_cast<int>(Factory::Chapter().GetAll().size())));
}

// Adds nothing to its base; it gives the JSON below a concrete type to name in @type.
class StandInLevel final : public SupplyUpgradeBase {};

// Only the content that the test writes.
class OwnContentTest : public EngineTest {
 protected:
  OwnContentTest() {
    Boot::RegisterTypes();
    Types::Register<StandInLevel>();
    WriteAsset("Configs/ResourceFiles.json", R"({"@type": "ResourceFiles"})");
    // A family holds several configs in one file, each named by its key: b becomes supply 12 at
    // level 3, and both members share the type and the description.
    WriteAsset("Supplies/Upgrades/Deep/levels.json", R"({"@type": "StandInLevel", "description": "Faster.",
                                                         "@family": {"a": {"@ids": [12, 2]}, "b": {"@ids": [12, 3]}}})");
  }

  void UseContainers(std::string_view containers) {
    WriteAsset("Configs/Factory.json", fmt::format(R"({{"@type": "Factory", "_resourceContainers": {}}})", containers));
  }

  void ExpectSupplyLevels(const std::string& logName) {
    const Shared<SupplyUpgradeBase> level = Factory::Supplies().GetUpgradeConfig(12, 3);
    EXPECT_EQ(std::tuple(level->Name(), level->id, level->level), std::tuple("b", 12, 3));
    // Only levels are written for supply 12, no definition, so there is no icon to find.
    EXPECT_FALSE(Factory::Supplies().GetIcon(12));
    EXPECT_THROW(Factory::Supplies().GetUpgradeConfig(12, 7), std::out_of_range);
    EXPECT_THAT(TakeErrors(), ElementsAre(logName + "  Id 12, level 7 is not valid as supply upgrade id!"));
  }
};

TEST_F(OwnContentTest, WithoutAContainerTheRuntimeLoaderServes) {
  UseContainers("[]");
  ExpectSupplyLevels("[SuppliesRuntimeLoader]");
}

TEST_F(OwnContentTest, TheFirstListedContainerServes) {
  UseContainers(R"([{"@type": "SuppliesContainer"}, {"@type": "SuppliesContainer"}])");
  ExpectSupplyLevels("[SuppliesContainer]");
  // Both containers have the same type and log name, so only the address tells which one serves.
  // The dynamic_cast crosses from the loader interface to the container base for that comparison.
  EXPECT_EQ(dynamic_cast<Resource::ResourceContainer*>(&Factory::Supplies()),
            Factory::Instance()._resourceContainers[0].get());
}

TEST_F(OwnContentTest, EvolutionsStandAtTheirLevelsAndUpgradesTakeTurns) {
  const auto write = [this](const char* file, const char* type, const char* members) {
    WriteAsset(file, fmt::format(R"({{"@type": "{}", "@family": {}}})", type, members));
  };
  // The names run against the ids, c at 5 and a at 20, so an order by name would show. An id is a
  // level counted from 1, and its index is one less.
  write("PlayerUpgrades/Evolves/all.json", "PlayerEvolveConfig",
        R"({"c": {"@ids": [5]}, "b": {"@ids": [10]}, "a": {"@ids": [20]}})");
  write("PlayerUpgrades/Upgrades/all.json", "PlayerUpgradeConfig",
        R"({"x": {"@ids": [1]}, "y": {"@ids": [2]}, "z": {"@ids": [3]}})");
  UseContainers("[]");

  Resource::Upgrade::IUpgradeLoader& loader = Factory::UpgradeLoader();
  // Ordinal -1 gives -1, and one past the last stops at the last: 7 is well over the three
  // evolutions and still gives 19, the index of level 20.
  for (const auto& [ordinal, levelIndex] : {std::pair(-1, -1), {0, 4}, {1, 9}, {7, 19}}) {
    EXPECT_EQ(loader.GetEvolvePlayerLevelIndexByLevelIndex(ordinal), levelIndex);
  }
  EXPECT_FALSE(loader.GetPlayerEvolveConfig(8));
  EXPECT_THAT(loader.GetEvolveConfigsUpTo(1),
              ElementsAre(loader.GetPlayerEvolveConfig(4), loader.GetPlayerEvolveConfig(9)));
  EXPECT_THAT(loader.GetEvolveConfigsUpTo(-1), ElementsAre());
  // Upgrades repeat in the order of their ids: with three of them, index 4 falls on 4 % 3 = 1,
  // which is y.
  EXPECT_EQ(loader.GetPlayerUpgradeConfig(4)->Name(), "y");
}

// A look-up by id finds the first file by path: the check names each pair that it cannot tell apart, and lets pass
// files told apart by what the look-up also reads, or that lie where no look-up goes.
TEST_F(OwnContentTest, TheAssetCheckRefusesFilesThatALookUpCannotTellApart) {
  UseContainers("[]");
  const auto write = [this](const std::string& file, std::string_view fields) {
    WriteAsset(file + ".json", fmt::format("{{{}}}", fields));
  };
  const std::string normal = R"("@ids": [3], "@tags": ["NormalEnemy"])";
  write("Enemies/Normal/ant", normal);
  write("Enemies/Normal/beetle", normal);
  // Capitals sort before small letters, so Deep/cricket comes first by path. It is paired with ant
  // and with beetle, while those two are not paired with each other.
  write("Enemies/Normal/Deep/cricket", normal);
  write("Enemies/MiniBosses/yeti", R"("@ids": [3], "@tags": ["MiniBoss"])");
  write("Enemies/leg", R"("@ids": [3])");  // a part
  // The fixture's Deep/levels.json already holds level 3 of supply 12, so this one clashes; next
  // takes the free level 4 and must pass.
  write("Supplies/Upgrades/again", R"("@type": "StandInLevel", "description": "Faster.", "@ids": [12, 3])");
  write("Supplies/Upgrades/next", R"("@type": "StandInLevel", "description": "Faster.", "@ids": [12, 4])");
  write("Diamonds/blue", R"("@ids": [1])");
  write("Diamonds/red", R"("@ids": [1])");
  // Shares the id of blue and red but lies a folder deeper, where the look-up in Diamonds/ does
  // not go.
  write("Diamonds/Old/green", R"("@ids": [1])");
  write("Fences/one", R"("@ids": [1])");

  std::vector<std::string> clashes;
  for (const Problem& problem : Assets::CheckAll()) {
    if (problem.text.find(" share ") != std::string::npos) clashes.push_back(problem.text);
  }
  const std::string tail = ": a look-up in ";
  EXPECT_THAT(
      clashes,
      testing::UnorderedElementsAre(
          R"("Enemies/Normal/Deep/cricket" and "Enemies/Normal/ant" share the id 3 of a NormalEnemy)" + tail +
              R"("Enemies/" finds only the first)",
          R"("Enemies/Normal/Deep/cricket" and "Enemies/Normal/beetle" share the id 3 of a NormalEnemy)" + tail +
              R"("Enemies/" finds only the first)",
          R"("Supplies/Upgrades/Deep/b" and "Supplies/Upgrades/again" share the id 12 and the level 3)" + tail +
              R"("Supplies/Upgrades/" finds only the first)",
          R"("Diamonds/blue" and "Diamonds/red" share the id 1)" + tail + R"("Diamonds/" finds only the first)"));
}

}  // namespace
}  // namespace Varrow
