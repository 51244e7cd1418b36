/*
 * An enemy is picked by its id and by its file's first tag, which must be the name of its type.
 * The run-time loader looks through the files of the enemy folder and loads the match, while the
 * container looks through models that it already holds. Both fail with the same texts when nothing
 * matches, and both list the ids of a type through IdsOf. Install makes the two known to the
 * factory.
 */
#include "game/battle/loaders/enemy_loader.h"

#include "engine/assets/types.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/data/loaders/resource_container.h"

namespace Resource::Enemies {
namespace {

using namespace Varrow;
using Quorvel::ResourceFiles;
using ResourceDirectory::EnemyDirectory;

// {0} is the loader's name, {1} the id and {2} the type. For id 7 the run-time loader's text
// starts with "[EnemiesRuntimeLoader] 7 is not valid as".
constexpr std::string_view kNoEnemy = "{0}{1} is not valid as {2} enemy id!";
constexpr std::string_view kNoBoss = "{0}{1} is not valid as {2} boss id!";

// The folder also holds what enemies are made of, which has no tag.
bool IsOfType(const File& file, EnemyType type) { return !file.tags.empty() && file.tags.front() == EnumName(type); }

class EnemiesRuntimeLoader final : public IEnemyLoader {
 public:
  Template<EnemyPresenterBase> LoadEnemyFromFile(int id, EnemyType type) override {
    return LoadFile<EnemyPresenterBase>(Find(id, type, kNoEnemy));
  }
  Template<BossPresenterBase> LoadBossFromFile(int id) override {
    return LoadFile<BossPresenterBase>(Find(id, EnemyType::Boss, kNoBoss));
  }

 private:
  static const File& Find(int id, EnemyType type, std::string_view notValid) {
    // Both tests are needed: a file with the right id but another type's tag is passed over.
    const File* const found = ResourceFiles::Find(
        EnemyDirectory, true, [=](const File& file) { return file.Id() == id && IsOfType(file, type); });
    if (!found) Fail(Format(notValid, "[EnemiesRuntimeLoader] ", id, type));
    return *found;
  }

  // The ids come in the order of the files, repeats included, and the list is empty when no file
  // has the tag.
  std::vector<int> IdsOf(EnemyType type) override {
    std::vector<int> ids;
    for (const File& file : ResourceFiles::FindAll(EnemyDirectory, true)) {
      if (IsOfType(file, type)) ids.push_back(file.Id());
    }
    return ids;
  }
};

class EnemiesContainer final : public ResourceContainerOfTwo<EnemyPresenterBase, BossPresenterBase>,
                               public IEnemyLoader {
 public:
  // Enemies and bosses share one folder, so the type asked for makes no difference.
  std::optional<std::string_view> TryGetPath(const std::type_info&) const override { return EnemyDirectory; }

  Template<EnemyPresenterBase> LoadEnemyFromFile(int id, EnemyType type) override {
    return Find(T1Models(), id, type, kNoEnemy);
  }
  Template<BossPresenterBase> LoadBossFromFile(int id) override {
    return Find(T2Models(), id, EnemyType::Boss, kNoBoss);
  }

 private:
  // A template, so that one search serves both lists of models. The first match wins.
  template <class T>
  static Template<T> Find(const std::vector<ResourceModel<T>>& models, int id, EnemyType type,
                          std::string_view notValid) {
    for (const ResourceModel<T>& model : models) {
      if (model.File.Id() == id && IsOfType(model.File, type)) return model.Resource;
    }
    // Nothing is returned after this, so Fail must not come back.
    Fail(Format(notValid, "[EnemiesContainer] ", id, type));
  }

  std::vector<int> IdsOf(EnemyType type) override {
    std::vector<int> ids;
    // Generic, because the two lists hold models of different types.
    const auto gather = [&](const auto& models) {
      for (const auto& model : models) {
        if (IsOfType(model.File, type)) ids.push_back(model.File.Id());
      }
    };
    // Bosses are in the second list and every other type in the first; the tag is still checked,
    // as the first list mixes types.
    type == EnemyType::Boss ? gather(T2Models()) : gather(T1Models());
    return ids;
  }
};

std::unique_ptr<IEnemyLoader> MakeEnemiesRuntimeLoader() { return std::make_unique<EnemiesRuntimeLoader>(); }

}  // namespace

void Install() {
  Types::Register<EnemiesContainer>();
  MakeRuntimeLoader = MakeEnemiesRuntimeLoader;
}

}  // namespace Resource::Enemies
