#include "game/meta/inventory/inventory_logic.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/log.h"
#include "game/data/app_events.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/factory.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rule_popups.h"
#include "game/profile/inventory/inventory_checks.h"
#include "game/profile/profile.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow::InventoryLogic {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Items;
using Place = Zyl::Analytics::Place;

std::string IdText(const Item& item) { return std::to_string(item.Config()->Id()); }

bool Affords(const Item& item, int level) {
  return Profile::Coins().value >= Balance::LevelUpCoinCost(level).value &&
         Profile::Inventory().GetDesigns(item.Config()->Type()).value >= Balance::LevelUpDesignCost(level).value;
}

// What the steps from level 1 to the item's level cost, in coins or in cards.
int Refund(const Item& item, IntResult (*cost)(int)) {
  int sum = 0;
  for (int level = 1; level < item.Level().value; ++level) sum += cost(level).value;
  return sum;
}

// The item's definition shown as it stands, granting nothing.
Shared<RewardInfo> ShownOnly(int id) {
  Shared<RewardInfo> shown = RewardInfo::CreateItem(id);
  shown->claim = nullptr;
  return shown;
}

void AppendRefund(RewardList& outputs, const Item& item) {
  if (const int coins = LevelDownItemCoinsOutput(item).value; coins > 0) {
    outputs.push_back(RewardInfo::CreateCoinReward(coins));
  }
  if (const int cards = LevelDownItemDesignCountOutput(item).value; cards > 0) {
    outputs.push_back(RewardInfo::CreateDesignCard(cards, item.Config()->Type()->Enum()));
  }
}

// Closing the returns closes the item's popups under them too; the popup pays once however it goes. The item has
// changed already, so when the popup cannot open the returns are granted at once.
void ShowReturns(const RewardList& outputs, Place place, const std::string& name) {
  if (!RulePopups::OpenReward([] { Quorvel::GameManager::ClosePopup(true); }, outputs, place, name)) {
    RewardInfo::ClaimAll(outputs, place, name);
  }
}

bool IsAmong(const std::vector<MergePiece>& pieces, const Shared<Item>& item) {
  return std::ranges::any_of(pieces, [&](const MergePiece& piece) {
    const auto* owned = std::get_if<Shared<Item>>(&piece);
    return owned && *owned == item;
  });
}

}  // namespace

bool LevelUpItem(const Shared<Item>& item) {
  const int level = item->Level().value;
  if (!Balance::HasNextLevel(level) || !Affords(*item, level)) return false;
  const int cost = Balance::LevelUpCoinCost(level).value;
  const int designCost = Balance::LevelUpDesignCost(level).value;
  const std::string text = IdText(*item);
  Profile::Resources::SpendCoins(cost, Place::itemLevelUp, text);
  UiCoinsPresenter::RefreshPresenter();
  Profile::Inventory().SpendDesign(designCost, item->Config()->Type(), Place::itemLevelUp, text);
  item->LevelUp();
  App::Events::Items::OnLevelUp.RaiseGuarded(item);
  return true;
}

bool LevelUpItemToMax(const Shared<Item>& item) {
  if (!item->CanLevelUp()) return false;
  while (item->CanLevelUp() && LevelUpItem(item)) {
  }
  return true;
}

IntResult LevelDownItemCoinsOutput(const Item& item) { return IntResult::Set(Refund(item, Balance::LevelUpCoinCost)); }

IntResult LevelDownItemDesignCountOutput(const Item& item) {
  return IntResult::Set(Refund(item, Balance::LevelUpDesignCost));
}

RewardList GetLevelDownOutputs(const Item& item) {
  RewardList outputs{ShownOnly(item.Config()->Id())};
  AppendRefund(outputs, item);
  return outputs;
}

void LevelDownItem(const Shared<Item>& item) {
  RewardList outputs = GetLevelDownOutputs(*item);
  item->LevelDown();
  ShowReturns(outputs, Place::levelDown, item->Config()->Name());
}

IntResult DowngradeItemCommonMaterialCountOutput(const Item& item) {
  const int step = item.Config()->Class()->Level();
  return IntResult::Set(step > 0 ? 2 * step - 1 : 0);
}

RewardList GetDowngradeOutputs(const Item& item) {
  RewardList outputs{ShownOnly(PlainGradeOf(*item.Config())->Id())};
  AppendRefund(outputs, item);
  if (const int materials = DowngradeItemCommonMaterialCountOutput(item).value; materials > 0) {
    outputs.push_back(RewardInfo::CreateCommonMaterials(materials, item.Config()->Type()->Enum(),
                                                        item.Config()->Class()->BaseItemClass()->Enum()));
  }
  return outputs;
}

void DowngradeItem(const Shared<Item>& item) {
  RewardList outputs = GetDowngradeOutputs(*item);
  item->DownGrade();
  ShowReturns(outputs, Place::downgrade, item->Config()->Name());
}

Shared<Item> Merge(const Shared<Item>& input, const std::vector<MergePiece>& requirements, const ItemMergeRule& rule,
                   InventoryProfileModel& inventory) {
  const bool worn =
      ItemIsEquipped(*input, inventory) ||
      std::ranges::any_of(inventory.GetEquippedItems(), [&](const auto& item) { return IsAmong(requirements, item); });
  const std::string name = input->Config()->Name();
  const int level = input->Level().value;
  Shared<ItemConfig> output;
  for (const Shared<ItemConfig>& variant : Factory::Items().GetItemsByName(name)) {
    if (variant->Class() == rule.Output()) output = variant;
  }
  if (!output) throw std::out_of_range(name + " has no definition in the class " + rule.Output()->Name());

  inventory.DeleteItem(input);
  for (const MergePiece& piece : requirements) {
    if (const auto* owned = std::get_if<Shared<Item>>(&piece)) {
      if (*owned) inventory.DeleteItem(*owned);
    } else if (const auto& material = std::get<Shared<ItemCommonMaterialConfig>>(piece)) {
      inventory.DeleteCommonMaterial(material);
    }
  }
  const Shared<Item> merged = inventory.AddItem(output->Id(), Place::none, "", level);
  if (worn) inventory.EquipItem(merged);
  App::Events::Items::OnMerged.RaiseGuarded();
  return merged;
}

Shared<Item> AutoMerge(const Shared<Item>& item, InventoryProfileModel& inventory) {
  const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(item->Config()->Class());
  const std::vector<Shared<Item>> pieces = AutoMergePieces(*item, inventory);
  if (!rule || pieces.empty()) return nullptr;
  return Merge(item, std::vector<MergePiece>(pieces.begin(), pieces.end()), *rule, inventory);
}

// What the automatic merge asks of an item, kept by definition: the kind of pieces an item of it is, the kind it needs
// and how many. A kind is a type, a class and a name, as the fitting pieces are found.
class MergeNeeds {
 public:
  struct Need {
    int kind = 0;
    int needs = -1;  // no rule, or none required: never merges by itself
    size_t required = 0;
  };

  explicit MergeNeeds(const InventoryProfileModel& inventory) { Recount(inventory); }

  void Recount(const InventoryProfileModel& inventory) {
    std::ranges::fill(counts, 0);
    for (const Shared<Item>& item : inventory.Items()) ++counts[Of(*item).kind];
  }

  // As ItemCanAutoMerge: enough other items of the kind its rule takes.
  bool CanAutoMerge(const Item& item) {
    const Need& need = Of(item);
    if (need.needs < 0) return false;
    const size_t others = counts[need.needs] - (need.needs == need.kind ? 1 : 0);
    return others >= need.required;
  }

  void Add(const Item& item, int delta) { counts[Of(item).kind] += delta; }

 private:
  int KindOf(ItemTypeEnum type, ItemClassEnum itemClass, const std::string& name) {
    const auto [at, added] = kinds.try_emplace({type, itemClass, name}, static_cast<int>(kinds.size()));
    if (added) counts.push_back(0);
    return at->second;
  }

  const Need& Of(const Item& item) {
    const ItemConfig* config = item.Config().get();
    if (const auto known = needs.find(config); known != needs.end()) return known->second;
    const std::string name = config->Name();
    const ItemTypeEnum type = config->Type()->Enum();
    Need need{.kind = KindOf(type, config->Class()->Enum(), name)};
    const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule(config->Class());
    if (rule && !rule->RequiredClasses().empty()) {
      need.needs = KindOf(type, rule->RequiredClasses().at(0)->Enum(), name);
      need.required = rule->RequiredClasses().size();
    }
    return needs.emplace(config, need).first->second;
  }

  std::map<std::tuple<ItemTypeEnum, ItemClassEnum, std::string>, int> kinds;
  std::vector<size_t> counts;
  std::unordered_map<const ItemConfig*, Need> needs;
};

// Merges the first item, in the backpack's order, that can merge by itself, and again until none can, as the checks
// one item at a time would; only the counting of pieces is kept from one merge to the next.
std::pair<std::vector<Shared<Item>>, std::vector<Shared<Item>>> AutoMergeMergeAll(InventoryProfileModel& inventory) {
  MergeAllRun run(inventory);
  while (!run.Step(std::numeric_limits<size_t>::max())) {
  }
  return {run.Made(), run.Inputs()};
}

MergeAllRun::MergeAllRun(InventoryProfileModel& inventory)
    : inventory(inventory), needs(std::make_unique<MergeNeeds>(inventory)) {}

MergeAllRun::~MergeAllRun() = default;

bool MergeAllRun::Step(size_t merges) {
  if (done) return true;
  try {
    return MergeSome(merges);
  } catch (const std::exception& error) {
    // Each merge is whole, so the merges made so far stand; the rest are left as they are.
    Log::Error("Merging all stopped after {0} merges: {1}", made.size(), error.what());
    return done = true;
  }
}

bool MergeAllRun::MergeSome(size_t merges) {
  if (!std::exchange(counted, false)) needs->Recount(inventory);
  for (size_t count = 0; count < merges; ++count) {
    const InventoryProfileModel::ItemList items = inventory.Items();
    const auto next = std::ranges::find_if(items, [&](const Shared<Item>& item) { return needs->CanAutoMerge(*item); });
    if (next == items.end()) return done = true;
    const Shared<ItemMergeRule> rule = Factory::Items().GetMergeRule((*next)->Config()->Class());
    const std::vector<Shared<Item>> pieces = AutoMergePieces(**next, inventory);
    if (!rule || pieces.empty()) return done = true;  // never, while the check and the merge count alike
    const Shared<Item> merged = Merge(*next, std::vector<MergePiece>(pieces.begin(), pieces.end()), *rule, inventory);
    const size_t expected = items.size() - pieces.size();
    if (inventory.Items().size() == expected && inventory.Items().back() == merged) {
      needs->Add(**next, -1);
      for (const Shared<Item>& piece : pieces) needs->Add(*piece, -1);
      needs->Add(*merged, 1);
    } else {
      needs->Recount(inventory);  // something answering the merge changed the backpack as well
    }
    inputs.push_back(*next);
    made.push_back(merged);
  }
  return false;
}

void ApplyTestInventory(InventoryProfileModel& inventory) { inventory.ApplyTestInventory(); }

}  // namespace Varrow::InventoryLogic
