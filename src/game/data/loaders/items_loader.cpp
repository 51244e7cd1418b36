/*
 * Answers every query about items, their slots, classes, common materials and merge rules from the
 * asset folders. Lists are loaded on first use and kept in members, and the filters by slot, class
 * and name all work on the list that GetAll keeps. Look-ups by id load their one file instead, and
 * end in Fail when there is none. An empty member means "not loaded yet", so a folder without
 * files is searched again on each call.
 */
#include "game/data/loaders/items_loader.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "game/data/loaders/lookup.h"

namespace Resource::Items {
namespace {

using namespace Varrow;
using namespace ResourceDirectory;

class ItemsRuntimeLoader final : public IItemsLoader {
 public:
  // The reference points at the loader's own list, so it is valid only as long as the loader
  // lives.
  const ItemConfigs& GetAll() override {
    if (_all.empty()) _all = LoadFolder<ItemConfig>(ItemsDirectory);
    return _all;
  }

  Shared<ItemConfig> Get(int id) override {
    // Keeps only the list of files, not the items: a single item can be had without loading the
    // whole folder, and repeated calls do not search it again.
    if (_files.empty()) _files = Quorvel::ResourceFiles::FindAll(ItemsDirectory, false);
    const auto file = std::ranges::find(_files, id, &File::Id);
    // Fail never returns, so the end iterator is not dereferenced below.
    if (file == _files.end()) Fail(Format("{0}{1} is not valid as item id!", LogName, id));
    return LoadFile<ItemConfig>(*file);
  }

  Shared<ItemCommonMaterialConfig> GetCommonMaterial(ItemTypeEnum type, ItemClassEnum itemClass) override {
    for (const auto& material : GetAllCommonMaterials()) {
      if (material->Type()->Enum() == type && material->Class()->Enum() == itemClass) return material;
    }
    return nullptr;
  }

  Shared<ItemCommonMaterialConfig> GetCommonMaterial(int id) override {
    return LoadById<ItemCommonMaterialConfig>(ItemsCommonMaterialDirectory, id, LogName,
                                              "{0}{1} is not valid as item common material id!");
  }

  std::vector<Shared<ItemCommonMaterialConfig>> GetAllCommonMaterials() override {
    return Kept(materials, ItemsCommonMaterialDirectory);
  }

  ItemConfigs GetItemsByType(const Shared<ItemType>& type) override {
    // Compares the handles themselves, while the overload below compares the enum values that the
    // slots hold.
    return Where([&](const ItemConfig& item) { return item.Type() == type; });
  }
  ItemConfigs GetItemsByType(ItemTypeEnum type) override {
    return Where([&](const ItemConfig& item) { return item.Type()->Enum() == type; });
  }
  ItemConfigs GetItemsByClass(const Shared<ItemClass>& itemClass) override {
    return Where([&](const ItemConfig& item) { return item.Class() == itemClass; });
  }
  ItemConfigs GetItemsByClass(ItemClassEnum itemClass) override {
    return Where([&](const ItemConfig& item) { return item.Class()->Enum() == itemClass; });
  }
  // Asked for each merge, a few hundred times when all are merged at once: the variants of a name are kept.
  ItemConfigs GetItemsByName(std::string_view name) override {
    // The index is built once, from the whole list. Items are appended in the order of GetAll, so
    // the variants of one name keep that order too.
    if (byName.empty()) {
      for (const Shared<ItemConfig>& item : GetAll()) byName[item->Name()].push_back(item);
    }
    // The map's std::less<> lets it be searched with a string_view, without building a std::string
    // for each call.
    const auto found = byName.find(name);
    return found == byName.end() ? ItemConfigs{} : found->second;
  }

  Shared<ItemType> GetType(int id) override {
    return LoadById<ItemType>(ItemsTypeDirectory, id, LogName, "{0}{1} is not valid as item type id!");
  }
  Shared<ItemClass> GetClass(int id) override {
    return LoadById<ItemClass>(ItemsClassDirectory, id, LogName, "{0}{1} is not valid as item class id!");
  }
  std::vector<Shared<ItemType>> GetAllTypes() override { return Kept(types, ItemsTypeDirectory); }

  Shared<ItemMergeRule> GetMergeRule(const Shared<ItemClass>& input) override {
    // The first rule whose input matches wins. The input must not be null, since a miss reads its
    // name for the warning.
    for (const auto& rule : Kept(mergeRules, ItemsMergeRuleDirectory)) {
      if (rule->Input() == input) return rule;
    }
    Log::Warning("{}{} has no rule!", LogName, input->Name());
    return nullptr;
  }

 private:
  static constexpr std::string_view LogName = "[ItemsRuntimeLoader] ";

  // The small folders are asked for once for each owned item, and every popup releases what nothing holds.
  template <class T>
  static const std::vector<Shared<T>>& Kept(std::vector<Shared<T>>& list, std::string_view folder) {
    if (list.empty()) list = LoadFolder<T>(folder);
    return list;
  }

  // Scans the whole item list on each call and returns a new list, empty when nothing matches. The
  // predicate is used only during the call, so the callers' lambdas may capture their arguments by
  // reference.
  ItemConfigs Where(const std::function<bool(const ItemConfig&)>& matches) {
    ItemConfigs found;
    std::ranges::copy_if(GetAll(), std::back_inserter(found), [&](const auto& item) { return matches(*item); });
    return found;
  }

  std::vector<File> _files;
  ItemConfigs _all;
  std::map<std::string, ItemConfigs, std::less<>> byName;
  std::vector<Shared<ItemType>> types;
  std::vector<Shared<ItemCommonMaterialConfig>> materials;
  std::vector<Shared<ItemMergeRule>> mergeRules;
};

}  // namespace

std::unique_ptr<IItemsLoader> MakeRuntimeLoader() { return std::make_unique<ItemsRuntimeLoader>(); }

}  // namespace Resource::Items
