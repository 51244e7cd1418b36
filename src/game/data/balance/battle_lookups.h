#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/data/balance/level_models.h"
#include "game/data/game_mode.h"
#include "game/framework/storage/result_boxes.h"

namespace Info {
struct Reward;
}

// A `level` is the chapter's index in a campaign battle, and chapter index * 3 + trial index in a trial. One without a
// row is logged and gives -1 for the ground and nothing for the rest. A test battle has only a ground, the chapter's.
namespace BalanceKit::BalanceUtils::Battle {

IntResult RequiredEnergyToPlayCampaign();

int GetEnvironment(Varrow::GameMode mode, int level);
int GetDuration(Varrow::GameMode mode, int level);  // seconds
bool IsDark(Varrow::GameMode mode, int level);
// Copies, which the battle may change.
std::vector<BossGroupBalanceModel> GetBosses(Varrow::GameMode mode, int level);
std::vector<Shared<WaveBalanceModel>> GetWaves(Varrow::GameMode mode, int level);

const std::vector<ZoomCameraModel>& GetZoomCameraConfig(int chapterIndex);

// Any progress below 1 pays half.
Shared<Info::Reward> GetCampaignReward(int chapterIndex, float progress);
Shared<Info::Reward> GetTrialCompleteReward(int chapterIndex, int trialIndex);  // none without a row

}  // namespace BalanceKit::BalanceUtils::Battle
