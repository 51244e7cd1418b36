/*
 * Loads small hand-written definitions and tests both the links between them and the faults their
 * Check method reports. The fixture registers the data types and writes two item classes that all
 * tests can refer to by name. FaultsOf turns one asset into a list of problem texts, which the
 * table-driven test compares for a sound and a broken variant of the same definition.
 */
#include "engine/assets/types.h"
#include "game/data/items/item_config.h"
#include "game/data/items/item_merge_rule.h"
#include "game/data/types.h"
#include "support/engine_test.h"

namespace {

using namespace Varrow;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Definitions : public EngineTest {
 protected:
  Definitions() {
    RegisterDataTypes();
    // Both members inherit "epic" as their base class, so the plain class names itself as its own
    // base and "epic1" points one level down to it.
    WriteAsset("classes.json", R"({"@type": "ItemClass", "baseItemClass": "epic", "@family": {
        "epic": {"@ids": [7], "id": 7, "type": "Epic"},
        "epic1": {"@ids": [8], "id": 8, "type": "EpicP1", "level": 1}}})");
  }

  static std::vector<std::string> FaultsOf(std::string_view path) {
    std::vector<Problem> list;
    Problems problems(list, "", "");
    // LoadAny takes the type from the asset itself, which lets one helper serve every kind of
    // definition in the table.
    Assets::LoadAny(path)->Check(problems);
    std::vector<std::string> texts;
    for (const Problem& problem : list) texts.push_back(problem.text);
    return texts;
  }
};

TEST_F(Definitions, TheClassesOfAnItemShareItsNameAndBaseGrade) {
  WriteAsset("Kunai.json", R"({"@type": "EntityName"})");
  WriteAsset("items.json", R"({"@type": "ItemConfig", "itemName": "Kunai", "@family": {
      "plain": {"itemClass": "epic"}, "plus": {"itemClass": "epic1"}}})");
  const auto plain = Assets::Load<ItemConfig>("plain");
  const auto plus = Assets::Load<ItemConfig>("plus");
  EXPECT_EQ(plain->Name(), "Kunai");
  EXPECT_EQ(plus->Name(), "Kunai");
  EXPECT_EQ(plus->Class()->BaseItemClass(), plain->Class());
  EXPECT_EQ(plain->Class()->BaseItemClass(), plain->Class());
}

TEST_F(Definitions, TheCheckTellsSoundDefinitionsFromBrokenOnes) {
  // The sound and broken fields complete the same common part, so just one field decides the
  // outcome. For example, an ItemType with id 2 passes with "@ids" [2] and is reported with [3].
  const struct {
    std::string common, sound, broken, fault;
  } cases[]{
      {R"("@type": "ItemType", "id": 2, "type": "Armor")", R"("@ids": [2])", R"("@ids": [3])", "@ids"},
      {R"("@type": "ItemClass", "id": 9, "type": "EpicP2", "baseItemClass": "epic")", R"("level": 2)", R"("level": 1)",
       "plain grade"},
      {R"("@type": "ItemMergeRule", "input": "epic")", R"("output": "epic1")", R"("output": "epic")", "class after"},
      {R"("@type": "ItemMergeRule", "input": "epic")", R"("requiredClasses": ["epic", "epic"])",
       R"("requiredClasses": ["epic", "epic1"])", "one class"},
      {R"("@type": "Config")", R"("version": 101)", R"("version": 100)", "old layout"},
  };
  int files = 0;
  // The counter gives each variant its own path, case0 to case9, so no variant can be answered
  // with an asset loaded earlier.
  const auto faults = [&](const std::string& fields) {
    const std::string path = "case" + std::to_string(files++);
    WriteAsset(path + ".json", "{" + fields + "}");
    return FaultsOf(path);
  };
  for (const auto& [common, sound, broken, fault] : cases) {
    // The sound variant only has to be free of the fault in question; other problems may still be
    // listed.
    EXPECT_THAT(faults(common + "," + sound), Not(Contains(HasSubstr(fault))));
    EXPECT_THAT(faults(common + "," + broken), Contains(HasSubstr(fault)));
  }
}

}  // namespace
