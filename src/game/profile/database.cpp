#include "game/profile/database.h"

#include "game/data/app_ids.h"
#include "game/data/config/config.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/storage/buffer_reader.h"
#include "game/framework/storage/buffer_writer.h"
#include "game/profile/inventory/stored_inventory.h"
#include "game/profile/profile.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {
namespace {

constexpr int kOldLayout = 100;
constexpr int kUsualCapacity = 10240;
constexpr int kLargestCapacity = kUsualCapacity << 12;
constexpr uint8_t kLargestTrialByte = 63;

}  // namespace

void Database::Transfer(RecordLayout& layout) {
  layout("sessions", sessions);
  layout("noAds", noAds);
  layout("instagram", instagram);
  layout("activeDayCount", activeDayCount);
  layout("firstSessionDateTime", firstSessionDateTime);
  TransferProgress(layout);
  layout("shop", shop);
  layout("patrol", patrol);
  layout("features", features);
  layout("unfinishedBattle", unfinishedBattle);
  layout("purchasedHistory", purchasedHistory);
  layout("rookieLogin", rookieLogin);
  layout("serverLaunch", serverLaunch);
  layout("growthFund", growthFund);
  layout("goldPiggyState", goldPiggyState);
}

// The stretch that both layouts share.
void Database::TransferProgress(RecordLayout& layout) {
  layout("battleCount", battleCount);
  layout("gems", gems);
  layout("coins", coins);
  layout("energy", energy);
  layout("evolution", evolution);
  layout("goldKey", goldKey);
  layout("silverKey", silverKey);
  layout("reviveToken", reviveToken);
  layout("headChapterIndex", headChapterIndex);
  layout("headChapterTimeRecord", headChapterTimeRecord);
  layout("selectionChapterIndex", selectionChapterIndex);
  layout("headClaimedChapterChestIndex", headClaimedChapterChestIndex);
  layout("headPlayerUpgradeIndex", headPlayerUpgradeIndex);
  layout("headPlayerEvolveIndex", headPlayerEvolveIndex);
  layout("trialIndexes", trialIndexes);
  for (const uint8_t trials : trialIndexes) {
    if (layout.Reading() && trials > kLargestTrialByte) RecordLayout::Refuse("state of three trials", trials);
  }
  layout("playerLevel", playerLevel);
  layout("playerExp", playerExp);
  layout("reviveAdCountPerDay", reviveAdCountPerDay);
  layout("energyAdCountPerDay", energyAdCountPerDay);
  layout("energyGemCountPerDay", energyGemCountPerDay);
  layout("playerLevelUpReward", playerLevelUpReward);
  layout("currentCharacter", currentCharacter);
  layout("inventory", inventory);
  layout("missionCenter", missionCenter);
}

void Database::Load_v100(RecordLayout& layout) {
  Log::Info("{} Loading v100", logName);
  int16_t dropped = 0;
  layout("sessions", sessions);
  layout("noAds", noAds);
  layout("instagram", instagram);
  layout("dropped", dropped);
  layout("activeDayCount", activeDayCount);
  firstSessionDateTime.Set(Calendar::Now());
  Quorvel::Timer::Remove(App::TimerIds::Daily);  // so that today counts as the first day
  TransferProgress(layout);
  shop.Load_v100(layout);
  layout("patrol", patrol);
  layout("features", features);
}

void Database::Save(Quorvel::BufferWriter& writer) {
  writer.Int(Config::Instance().version);
  RecordLayout layout(writer);
  Transfer(layout);
}

void Database::Load(Quorvel::BufferReader& reader) {
  const int current = Config::Instance().version;
  const int stored = reader.Int();
  Log::Info("{0} version: {1}", logName, stored);
  RecordLayout layout(reader);
  if (stored != current) {
    Log::Info("{0}Converting from version {1} to version {2} ...", logName, stored, current);
    if (stored == kOldLayout) return Load_v100(layout);
    // Before the fields are read, so that no handler can wipe what the player has bought.
    Profile::VersionUpdated(stored, current);
    Log::Info("{0}Updated version from {1} to {2}!", logName, stored, current);
  }
  Transfer(layout);
}

void Database::Describe(Fields& fields) {
  RecordLayout layout(fields);
  Transfer(layout);
}

ByteArray Database::Encode() {
  for (int capacity = kUsualCapacity;; capacity *= 2) {
    Quorvel::BufferWriter writer(capacity);
    try {
      Save(writer);
      return writer.GetBytes();
    } catch (const std::out_of_range&) {
      if (capacity >= kLargestCapacity) throw;
    }
  }
}

void Database::Decode(ByteArray bytes) {
  Quorvel::BufferReader reader(std::move(bytes));
  Database read = *this;
  read.Load(reader);
  *this = std::move(read);
}

}  // namespace Varrow
