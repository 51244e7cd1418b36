/*
 * Records the running battle in the profile, or resets that record. `Save` and `Clear` both end in
 * `Store`, which replaces the whole record, logs it and then saves the profile, so no field of an
 * earlier battle lingers.
 */
#include "game/profile/profile_battle.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "game/profile/profile.h"

namespace Profile::Battle {
namespace {

constexpr float kFirstChapterGraceSeconds = 310;

void Store(Varrow::BattleInfoProfileModel record) {
  UnfinishedBattle() = std::move(record);
  Display();
  Profile::Save();
}

}  // namespace

void Save(const Progress& progress) {
  const bool firstChapter = progress.mode == Varrow::GameMode::Campaign && progress.levelNumber == 0;
  // Returning here leaves an earlier record untouched. At exactly 310 s the battle is saved.
  if (firstChapter && progress.surviveTimer < kFirstChapterGraceSeconds) return;
  Log::Info("[Profile] Saving Unfinshed Battle Info...");
  // The time is cut down to a whole minute: 754.8 s becomes 754, then 12 * 60 = 720.
  Store({.enable = true,
         .gameMode = progress.mode,
         .levelNumber = static_cast<int16_t>(progress.levelNumber),
         .time = static_cast<int16_t>(Math::TruncateToInt(progress.surviveTimer) / 60 * 60),
         .playerSkillLevel = static_cast<int16_t>(progress.skillLevel),
         .currentSkillPoint = std::trunc(progress.currentSkillPoint),
         .grabbedCoin = progress.grabbedCoin,
         .bossKillCount = static_cast<int16_t>(progress.bossKillCount),
         .miniBossKillCount = static_cast<int16_t>(progress.miniBossKillCount),
         .enemyKillCount = progress.enemyKillCount,
         .playerSupplies = progress.supplies});
}

void Clear() {
  Log::Info("[Profile] Clearning Unfinshed Battle Info...");
  Store({});
}

void Display() { Log::Info("[Profile] {}", ToJson(UnfinishedBattle()).Dump(4)); }

}  // namespace Profile::Battle
