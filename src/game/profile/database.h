#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "game/profile/inventory/inventory_profile_model.h"
#include "game/profile/records/battle_info_profile_model.h"
#include "game/profile/records/character_profile_model.h"
#include "game/profile/records/date_time_profile_model.h"
#include "game/profile/records/event_profile_models.h"
#include "game/profile/records/feature_profile_model.h"
#include "game/profile/records/gold_piggy_state_profile_model.h"
#include "game/profile/records/growth_fund_profile_model.h"
#include "game/profile/records/patrol_profile_model.h"
#include "game/profile/records/purchased_history_profile_model.h"
#include "game/profile/records/shop_profile_model.h"

namespace Varrow {

// A record written by a later version of the game, in a layout that this one cannot know.
class NewerLayout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A record too large to be written as one file: the old file stays, and the game keeps trying.
class RecordTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything the player owns and has reached: the content of the save file, which docs/saving.md lays out.
struct Database {
  static constexpr std::string_view logName = "[Profile] [Database] ";

  // The layout version comes first. Saving may change the record: see the shop's crate counter.
  void Save(Quorvel::BufferWriter& writer);
  // Throws for bytes that end too soon or cannot be a record, and is half read by then: a NewerLayout for a layout
  // version above the game's own, and a runtime_error for damage, including values that no play can reach.
  void Load(Quorvel::BufferReader& reader);
  void Describe(Fields& fields);

  // The whole file. A record that has outgrown the largest file the game writes throws a RecordTooLarge.
  ByteArray Encode();
  // All or nothing: when it throws, the record is as it was. Bytes after the record are damage too, and so is a file
  // larger than any that the game writes, since no save of it could ever hold.
  void Decode(ByteArray bytes);

  int32_t sessions = 0;  // runs that loaded the record
  bool noAds = false;
  bool instagram = false;
  int16_t activeDayCount = 0;
  DateTimeProfileModel firstSessionDateTime;
  int32_t battleCount = 0;
  SecureInt gems;
  SecureInt coins;
  SecureInt energy;
  SecureInt evolution;
  SecureInt goldKey;
  SecureInt silverKey;
  SecureInt reviveToken;
  int16_t headChapterIndex = 0;       // the furthest chapter unlocked
  int32_t headChapterTimeRecord = 0;  // the best time there, in seconds
  int16_t selectionChapterIndex = 0;
  int16_t headClaimedChapterChestIndex = -1;
  int16_t headPlayerUpgradeIndex = -1;
  int16_t headPlayerEvolveIndex = -1;
  std::vector<uint8_t> trialIndexes;  // a byte for each chapter, two bits for each of its trials
  SecureInt playerLevel = 1;
  SecureInt playerExp;
  int16_t reviveAdCountPerDay = 0;  // these three count what is left today
  int16_t energyAdCountPerDay = 0;
  int16_t energyGemCountPerDay = 0;
  RewardState playerLevelUpReward = RewardState::NotReady;
  CharacterProfileModel currentCharacter;
  InventoryProfileModel inventory;
  MissionCenterProfileModel missionCenter;
  ShopProfileModel shop;
  PatrolProfileModel patrol;
  std::vector<FeatureProfileModel> features;  // in the order they unlocked
  BattleInfoProfileModel unfinishedBattle;
  PurchasedHistoryProfileModel purchasedHistory;
  GoldPiggy::Presenters::GoldPiggyStateProfileModel goldPiggyState;
  RookieLoginProfileModel rookieLogin;
  ServerLaunchProfileModel serverLaunch;
  GrowthFundProfileModel growthFund;

 private:
  void Transfer(RecordLayout& layout);
  void TransferProgress(RecordLayout& layout);
  void Load_v100(RecordLayout& layout);
  // Throws for what only a damaged file holds.
  void CheckReachable() const;
};

}  // namespace Varrow
