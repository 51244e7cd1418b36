#pragma once

#include "game/data/balance/gameplay_models.h"
#include "game/data/coin_item_type.h"
#include "game/framework/storage/result_boxes.h"

namespace Info {
struct PlayerInfo;
}
namespace BalanceKit {
struct DiamondDropChanceBalanceModel;
}

namespace BalanceKit::BalanceUtils::Gameplay {

int RequiredSkillPointForNextSkill(int skillLevel);
FloatResult GetHealValue(const Info::PlayerInfo& player);  // of one food pickup
FloatResult GetDamageValueByBomb();
IntResult GetCoinCountByBoxType(Varrow::CoinItemType type);

int GetGoldChestCount();  // draws 3 or 5 prizes
bool IsGoldChestActive(int chapterIndex);
Shared<GoldChestBalanceModel> GetGoldChestValues(int chapterIndex);  // none for a chapter without a row

// Draws the experience gem that a killed enemy drops: 1 to 4, or -1 for none.
int GetDiamondID(const DiamondDropChanceBalanceModel& chances);

}  // namespace BalanceKit::BalanceUtils::Gameplay

namespace BalanceKit::BalanceUtils::Supply {

struct LuckyTrainOutcome {
  int cellCount = 0;
  int coinCount = 0;
};

// Draws an outcome. Its coins come from the battle's seed, so they are the same throughout a run.
LuckyTrainOutcome LuckyTain_GetCellCountAndCoin();
IntResult GetCoinCountInsteadOfSupply();

}  // namespace BalanceKit::BalanceUtils::Supply
