#pragma once

#include "engine/core/event.h"
#include "game/framework/storage/result_boxes.h"
#include "game/profile/database.h"
#include "game/profile/profile_battle.h"
#include "game/profile/profile_feature.h"
#include "game/profile/profile_resources.h"
#include "game/profile/profile_storage.h"
#include "game/profile/profile_trial.h"

// The player's one record. Rules change it in place and leave the writing to the autosave.
namespace Profile {

// The record and its parts stay where they are for the whole run: a load or a reset assigns into them.
Varrow::Database& Data();

// Raised plainly, once, in a new player's first run: the handlers hand out the starting state.
inline constinit Event<> OnFirstSession;
// With the stored and the current layout version, before the fields of a file of another version are read.
inline constinit Event<int, int> OnUpdateVersion;
inline void VersionUpdated(int old, int current) { OnUpdateVersion.RaiseGuarded(old, current); }

// Sessions and days.

inline int Sessions() { return Data().sessions; }
inline void SetSessions(int value) { Data().sessions = value; }
inline bool IsFirstSession() { return Sessions() == 1; }
inline BoolResult NoAds() { return BoolResult::Set(Data().noAds); }
inline BoolResult Instagram() { return BoolResult::Set(Data().instagram); }
inline ShortResult ActiveDayCount() { return ShortResult::Set(Data().activeDayCount); }
inline void SetActiveDayCount(ShortResult count) { Data().activeDayCount = count.value; }
inline Varrow::DateTimeProfileModel& FirstSessionDateTime() { return Data().firstSessionDateTime; }
IntResult TotalDay();  // calendar days; that of the first session is 1

// What the player has. Profile::Resources and Profile::Player change these.

inline IntResult Gems() { return IntResult::Set(Data().gems); }
inline IntResult Coins() { return IntResult::Set(Data().coins); }
inline IntResult Energy() { return IntResult::Set(Data().energy); }
inline IntResult Evolution() { return IntResult::Set(Data().evolution); }
inline IntResult SilverKey() { return IntResult::Set(Data().silverKey); }
inline IntResult GoldKey() { return IntResult::Set(Data().goldKey); }
inline IntResult ReviveToken() { return IntResult::Set(Data().reviveToken); }
inline IntResult PlayerLevel() { return IntResult::Set(Data().playerLevel); }
inline IntResult PlayerExp() { return IntResult::Set(Data().playerExp); }
inline Varrow::RewardState PlayerLevelUpReward() { return Data().playerLevelUpReward; }
inline void SetPlayerLevelUpReward(Varrow::RewardState state) { Data().playerLevelUpReward = state; }
inline IntResult CharacterId() { return IntResult::Set(Data().currentCharacter.id); }
inline IntResult CharacterLevel() { return IntResult::Set(Data().currentCharacter.level); }

// Progress. A head is the furthest step reached.

inline IntResult BattleCount() { return IntResult::Set(Data().battleCount); }
inline void SetBattleCount(IntResult count) { Data().battleCount = count.value; }
inline ShortResult HeadPlayerUpgradeIndex() { return ShortResult::Set(Data().headPlayerUpgradeIndex); }
inline void SetHeadPlayerUpgradeIndex(ShortResult index) { Data().headPlayerUpgradeIndex = index.value; }
inline ShortResult HeadPlayerEvolveIndex() { return ShortResult::Set(Data().headPlayerEvolveIndex); }
inline void SetHeadPlayerEvolveIndex(ShortResult index) { Data().headPlayerEvolveIndex = index.value; }
inline ShortResult HeadChapterIndex() { return ShortResult::Set(Data().headChapterIndex); }
inline void SetHeadChapterIndex(ShortResult index) { Data().headChapterIndex = index.value; }
inline IntResult HeadChapter() { return IntResult::Set(Data().headChapterIndex + 1); }
inline IntResult HeadChapterRecordTime() { return IntResult::Set(Data().headChapterTimeRecord); }
inline void SetHeadChapterRecordTime(IntResult seconds) { Data().headChapterTimeRecord = seconds.value; }
inline ShortResult SelectionChapterIndex() { return ShortResult::Set(Data().selectionChapterIndex); }
inline void SetSelectionChapterIndex(ShortResult index) { Data().selectionChapterIndex = index.value; }
// Brings a loaded record within the chapters that the game has: the head at most the last playable chapter, the
// selection between the first and the head, and trial states for every cleared chapter. An edited record, or one from
// before the trials, may lie outside them.
void FitChapters();
inline ShortResult HeadClaimedChapterChestIndex() { return ShortResult::Set(Data().headClaimedChapterChestIndex); }
inline void SetHeadClaimedChapterChestIndex(ShortResult index) { Data().headClaimedChapterChestIndex = index.value; }

// Chances left today.

inline ShortResult ReviveAdCountPerDay() { return ShortResult::Set(Data().reviveAdCountPerDay); }
inline void SetReviveAdCountPerDay(ShortResult count) { Data().reviveAdCountPerDay = count.value; }
inline ShortResult EnergyChanceCountByAdPerDay() { return ShortResult::Set(Data().energyAdCountPerDay); }
inline void SetEnergyChanceCountByAdPerDay(ShortResult count) { Data().energyAdCountPerDay = count.value; }
inline ShortResult EnergyChanceCountByGemPerDay() { return ShortResult::Set(Data().energyGemCountPerDay); }
inline void SetEnergyChanceCountByGemPerDay(ShortResult count) { Data().energyGemCountPerDay = count.value; }

// The mission centre. Assign to a list to replace it.

inline BoolResult DailyRewardReady() { return BoolResult::Set(Data().missionCenter.dailyRewardReady); }
inline void SetDailyRewardReady(BoolResult ready) { Data().missionCenter.dailyRewardReady = ready.value; }
inline IntResult DailiesMedal() { return IntResult::Set(Data().missionCenter.dailiesMedal); }
inline void SetDailiesMedal(IntResult count) { Data().missionCenter.dailiesMedal = count.value; }
inline IntResult WeekliesMedal() { return IntResult::Set(Data().missionCenter.weekliesMedal); }
inline void SetWeekliesMedal(IntResult count) { Data().missionCenter.weekliesMedal = count.value; }
inline Varrow::ChestList& DailyRewardChests() { return Data().missionCenter.dailyRewardChests; }
inline Varrow::ChestList& DailiesChests() { return Data().missionCenter.dailiesChest; }
inline Varrow::ChestList& WeekliesChests() { return Data().missionCenter.weekliesChest; }
inline Varrow::MissionList& DailiesMissions() { return Data().missionCenter.dailiesMission; }
inline Varrow::MissionList& WeekliesMissions() { return Data().missionCenter.weekliesMission; }
inline Varrow::MissionList& Achievements() { return Data().missionCenter.achievements; }

// The features' own records.

inline Varrow::InventoryProfileModel& Inventory() { return Data().inventory; }
inline Varrow::ShopProfileModel& Shop() { return Data().shop; }
inline Varrow::PatrolProfileModel& Patrol() { return Data().patrol; }
inline Varrow::BattleInfoProfileModel& UnfinishedBattle() { return Data().unfinishedBattle; }
inline Varrow::PurchasedHistoryProfileModel& PurchasedHistory() { return Data().purchasedHistory; }
inline Varrow::RookieLoginProfileModel& RookieLogin() { return Data().rookieLogin; }
inline Varrow::ServerLaunchProfileModel& ServerLaunch() { return Data().serverLaunch; }
inline Varrow::GrowthFundProfileModel& GrowthFund() { return Data().growthFund; }
inline GoldPiggy::Presenters::GoldPiggyStateProfileModel& GoldPiggyState() { return Data().goldPiggyState; }

}  // namespace Profile
