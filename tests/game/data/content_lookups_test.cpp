/*
 * Runs the item and evolution lookups against assets written by each test, so the expected results
 * follow from a handful of entries. The fixture registers the types and writes the two base
 * configuration assets first; each test then adds its own family of definitions before it calls a
 * lookup. Results are told apart by item id or by one-letter descriptions.
 */
#include "engine/assets/types.h"
#include "game/boot.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/factory.h"
#include "game/data/supplies/ability.h"
#include "support/engine_test.h"

namespace {

using namespace BalanceKit::BalanceUtils;
using namespace Varrow;
using testing::ElementsAre;

// The balance lookups that read assets, on a small resource folder of their own.
class ContentLookups : public EngineTest {
 protected:
  ContentLookups() {
    Boot::RegisterTypes();
    WriteAsset("Configs/ResourceFiles.json", R"({"@type": "ResourceFiles"})");
    WriteAsset("Configs/Factory.json", R"({"@type": "Factory"})");
  }
};

TEST_F(ContentLookups, RandomItemsAreOfTheClassAndSlotAskedFor) {
  // Family members take the outer fields unless they override them: item 1 is a Good belt, item 2
  // Good shoes and item 3 an Epic belt.
  WriteAsset("Items/items.json",
             R"({"@type": "ItemConfig", "itemClass": {"type": "Good"}, "itemType": {"type": "Belt"}, "@family": {
      "belt": {"@ids": [1], "id": 1},
      "shoes": {"@ids": [2], "id": 2, "itemType": {"type": "Shoes"}},
      "epic_belt": {"@ids": [3], "id": 3, "itemClass": {"type": "Epic"}}}})");
  const auto drawn = [](ItemTypeEnum slot) {
    std::map<int, int> counts;
    for (const Shared<ItemConfig>& item : Items::GetRandomItemConfigs(ItemClassEnum::Good, slot, 30))
      ++counts[item->Id()];
    return counts;
  };
  // None as the slot means any slot. The counts map sorts its keys, so ids 1 and 2 come in that
  // order, and 30 draws practically never miss one of two items.
  EXPECT_THAT(drawn(ItemTypeEnum::None), ElementsAre(testing::Key(1), testing::Key(2)));
  EXPECT_THAT(drawn(ItemTypeEnum::Belt), ElementsAre(testing::Pair(1, 30)));
  // The one Epic item is a belt, so nothing matches and the single draw throws instead of
  // returning null.
  EXPECT_ANY_THROW(Items::GetRandomItemConfig(ItemClassEnum::Epic, ItemTypeEnum::Shoes));
}

TEST_F(ContentLookups, EvolutionsBringTheirAbilitiesInOrder) {
  WriteAsset("PlayerUpgrades/Evolves/steps.json", R"({"@type": "PlayerEvolveConfig", "@family": {
      "late": {"@ids": [10], "abilities": [{"description": "c"}]},
      "latest": {"@ids": [20], "abilities": [{"description": "d"}]},
      "soon": {"@ids": [5], "abilities": [{"description": "a"}, {"description": "b"}]}}})");
  std::string order;
  for (const Shared<Ability>& ability : Player::GetEvolveAbility(1)) order += ability->description;
  // Steps 5 and 10 are included and step 20 is not. The asset lists 10 before 5, so "abc" shows
  // that the order comes from the ids.
  EXPECT_EQ(order, "abc");
  EXPECT_TRUE(Player::GetEvolveAbility(-1).empty());
}

}  // namespace
