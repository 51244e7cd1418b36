/*
 * Turns the player's record into bytes and back. One list of fields, walked by a RecordLayout,
 * serves writing, reading and describing, so the three cannot drift apart. Encode wraps Save and
 * finds a buffer large enough; Decode wraps Load and replaces the record only when all of it was
 * read. Load picks the path by the layout version at the front: the oldest layout has its own
 * reader, and the others go through Transfer. Both paths end in the same check for impossible
 * values.
 */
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

// The one layout whose fields differ enough to need a reader of its own, Load_v100.
constexpr int kOldLayout = 100;
constexpr int kLayoutsAhead = 1000;
constexpr int kUsualCapacity = 10240;
// 10240 shifted by 12 is 41943040 bytes, which Encode reaches exactly after twelve doublings.
constexpr int kLargestCapacity = kUsualCapacity << 12;
// Three trials at two bits each fill six bits, 0b111111 or 63; a larger byte has bits set that
// belong to no trial.
constexpr uint8_t kLargestTrialByte = 63;

}  // namespace

// The order of these calls is the order in the file. Moving, adding or removing one changes the
// layout, and records already saved would then be read out of step.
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
  // A change in this stretch also alters how layout 100 is read, because Load_v100 calls it too.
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
    // Tested only while reading, so writing and describing never refuse a record.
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
  // A field that the record no longer keeps. It still has to be read to step over its bytes, or
  // everything after it would be misread.
  int16_t dropped = 0;
  layout("sessions", sessions);
  layout("noAds", noAds);
  layout("instagram", instagram);
  layout("dropped", dropped);
  layout("activeDayCount", activeDayCount);
  // This layout holds no date of the first session, so the moment of conversion stands in for it.
  firstSessionDateTime.Set(Calendar::Now());
  Quorvel::Timer::Remove(App::TimerIds::Daily);  // so that today counts as the first day
  TransferProgress(layout);
  shop.Load_v100(layout);
  layout("patrol", patrol);
  layout("features", features);
}

void Database::Save(Quorvel::BufferWriter& writer) {
  // The version is written ahead of the fields because Load has to know it before it can choose
  // how to read them.
  writer.Int(Config::Instance().version);
  RecordLayout layout(writer);
  Transfer(layout);
}

void Database::Load(Quorvel::BufferReader& reader) {
  const int current = Config::Instance().version;
  const int stored = reader.Int();
  Log::Info("{0} version: {1}", logName, stored);
  // Read as this layout, a later one would lose what that version added, and be written back without it. A number
  // far beyond any that the coming versions will reach is just damage, such as a text in the file's place.
  if (stored > current && stored - current <= kLayoutsAhead) {
    throw NewerLayout(fmt::format("the saved record is of layout {}, later than {}", stored, current));
  }
  // With a current version of 120, stored versions 121 to 1120 have thrown NewerLayout above; 1121
  // and beyond, zero and negatives are refused here as damage.
  if (stored <= 0 || stored > current) RecordLayout::Refuse("layout version", stored);
  RecordLayout layout(reader);
  // The second test matters if the game's own version is 100: such a record is then current and
  // goes through Transfer.
  if (stored == kOldLayout && stored != current) {
    Log::Info("{0}Converting from version {1} to version {2} ...", logName, stored, current);
    Load_v100(layout);
  } else {
    if (stored != current) {
      Log::Info("{0}Converting from version {1} to version {2} ...", logName, stored, current);
      // Before the fields are read, so that no handler can wipe what the player has bought.
      Profile::VersionUpdated(stored, current);
      Log::Info("{0}Updated version from {1} to {2}!", logName, stored, current);
    }
    Transfer(layout);
  }
  CheckReachable();
}

// Zero is a valid count, and only negatives are refused. The values are widened to 64 bits so that
// one table can hold all the counts.
void Database::CheckReachable() const {
  const std::pair<std::string_view, int64_t> counts[] = {
      {"count of sessions", sessions},
      {"count of battles", battleCount},
      {"count of days", activeDayCount},
      {"count of gems", gems},
      {"count of coins", coins},
      {"count of energy", energy},
      {"count of evolution keys", evolution},
      {"count of gold keys", goldKey},
      {"count of silver keys", silverKey},
      {"count of revive tokens", reviveToken},
      {"amount of experience", playerExp},
  };
  for (const auto& [what, count] : counts) {
    if (count < 0) RecordLayout::Refuse(what, count);
  }
  // A player begins at level 1 and only ever rises.
  if (playerLevel < 1) RecordLayout::Refuse("player level", playerLevel);
}

void Database::Describe(Fields& fields) {
  RecordLayout layout(fields);
  Transfer(layout);
}

ByteArray Database::Encode() {
  // Each try starts over with a new writer twice as large: 10240, 20480, 40960 and so on. An
  // out_of_range from Save is taken as a full buffer; other exceptions pass through.
  for (int capacity = kUsualCapacity;; capacity *= 2) {
    Quorvel::BufferWriter writer(capacity);
    try {
      Save(writer);
      return writer.GetBytes();
    } catch (const std::out_of_range& error) {
      if (capacity >= kLargestCapacity) throw RecordTooLarge(error.what());
    }
  }
}

void Database::Decode(ByteArray bytes) {
  if (std::ssize(bytes) > kLargestCapacity) {
    throw std::runtime_error(fmt::format("the saved record is {} bytes long, more than the game writes", bytes.size()));
  }
  Quorvel::BufferReader reader(std::move(bytes));
  // Loading works on a copy, so an exception halfway leaves this record untouched. Fields that an
  // old layout lacks keep the values they have here.
  Database read = *this;
  read.Load(reader);
  // The game writes the record and nothing after it.
  if (reader.Remaining() > 0) RecordLayout::Refuse("end of the record, followed by bytes:", reader.Remaining());
  *this = std::move(read);
}

}  // namespace Varrow
