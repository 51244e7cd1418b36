/*
 * Checks that a static configuration is loaded on first use and stays the same object, and that
 * resource files are found by folder and ordered by id. Each test writes its own assets, after
 * registering the types they name.
 */
#include "engine/assets/types.h"
#include "game/framework/storage/resource_files.h"
#include "game/framework/storage/types.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

class Tuning final : public StaticConfig<Tuning> {
 public:
  int initialisations = 0;

 private:
  // It calls Instance() while being initialised, so the instance must be in place before this
  // runs, or the call would start the load again.
  void OnInitialize() override { ++Instance().initialisations; }
};

using StaticConfigTest = EngineTest;

TEST_F(StaticConfigTest, ItLoadsOnceAndOutlastsAReleaseOfUnusedAssets) {
  Types::Register<Tuning>();
  // A failed load is not remembered: once the asset exists, the next call succeeds.
  EXPECT_THROW(Tuning::Instance(), std::runtime_error);

  WriteAsset("Configs/Tuning.json", R"({"@type": "Tuning", "version": 4})");
  EXPECT_EQ(Tuning::Instance().version, 4);
  Assets::ReleaseUnused();
  EXPECT_EQ(Assets::Load<Tuning>("Configs/Tuning").get(), &Tuning::Instance());
  EXPECT_EQ(Tuning::Instance().initialisations, 1);
}

TEST_F(StaticConfigTest, ResourceFilesMatchFoldersAndSortById) {
  RegisterStorageTypes();
  WriteAsset("Configs/ResourceFiles.json", R"({"@type": "ResourceFiles", "justFilesWithId": false})");
  WriteAsset("Kit/all.json", R"({"@family": {"a": {"@ids": [5]}, "b": {"@ids": [0, 9]}, "c": {}}})");
  WriteAsset("Kit/Deep/d.json", R"({"@ids": [2]})");
  WriteAsset("Kitchen/e.json", "{}");
  const auto names = [](std::string_view folder, bool subfolders) {
    std::vector<std::string> found;
    for (const auto& file : ResourceFiles::FindAll(folder, subfolders)) found.push_back(file.name);
    return found;
  };
  // The first id decides the order: b with 0, d with 2, a with 5, and c without ids ahead of them.
  // With subfolders the case of the folder is ignored, and Kitchen is no match for kit; without
  // them the case must agree.
  EXPECT_THAT(names("kit", true), ElementsAre("c", "b", "d", "a"));
  EXPECT_THAT(names("Kit/", false), ElementsAre("c", "b", "a"));
  EXPECT_THAT(names("kit", false), ElementsAre());
  EXPECT_EQ(ResourceFiles::Find("Kit", true, [](const auto& file) { return file.Id() == 2; })->path, "Kit/Deep/d");
}

}  // namespace
}  // namespace Quorvel
