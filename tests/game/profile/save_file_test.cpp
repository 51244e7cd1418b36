/*
 * Checks the byte layout in which a Database is saved. Spelled builds files by hand, Veteran uses
 * it to lay out one full record in the current or the old layout, and kVeteranAsJson holds the
 * same values as text. The tests decode those bytes, compare them through ToJson, FromJson and
 * Encode, or damage them at marked offsets and expect an exception. A refused Decode must leave
 * the record as it was, so several tests reuse one record after many failed reads. A change of
 * layout has to be made in Veteran, in the text and in the new record's bytes together.
 */
#include <bit>
#include <fstream>
#include <sstream>

#include "engine/core/date_time.h"
#include "engine/platform/files.h"
#include "game/data/balance/shop_lookups.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

// Spells a file out by hand, with none of the game's own writing code.
class Spelled {
 public:
  Spelled& U8(std::initializer_list<int> values) { return Put(values, 1); }
  Spelled& I16(std::initializer_list<int> values) { return Put(values, 2); }
  Spelled& I32(std::initializer_list<int> values) { return Put(values, 4); }
  // Stores the float's bit pattern as four bytes, so 0.5f, which is 0x3F000000, is written as 00
  // 00 00 3F.
  Spelled& F32(float value) { return I32({std::bit_cast<int>(value)}); }
  // Spells a guarded number as three words: the mask, the value XORed with the mask, and the
  // value's complement. For 12 these are 0x3C5A69A5, 0x3C5A69A9 and 0xFFFFFFF3, twelve bytes in
  // all, so the second counter after a mark starts at offset 12.
  Spelled& Counters(std::initializer_list<int> values) {
    for (const int value : values) I32({0x3C5A69A5, value ^ 0x3C5A69A5, ~value});
    return *this;
  }
  // The length takes a single byte in front of the characters and there is no terminator, so 255
  // characters is the longest text this can spell.
  Spelled& Text(std::string_view text) {
    U8({static_cast<int>(text.size())});
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // Names the offset of the next byte to be written, so a mark has to be placed before the field
  // that it stands for.
  Spelled& Mark(const std::string& name) { return marks[name] = bytes.size(), *this; }

  ByteArray bytes;
  std::map<std::string, size_t> marks;

 private:
  // Writes the lowest byte first, whatever the machine's own byte order: 512 in two bytes becomes
  // 00 02. Negative values keep their two's complement bits, so -1 becomes FF FF.
  Spelled& Put(std::initializer_list<int> values, int width) {
    for (const int value : values) {
      for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
    }
    return *this;
  }
};

// A record with something different in every field.
Spelled Veteran(int version) {
  // Version 100 alone gets the old layout. Any other number, such as 99 or 1102, is put in front
  // of a body in the current layout.
  const bool old = version == 100;
  Spelled file;
  file.Mark("version").I32({version, 7}).Mark("noAds").U8({1, 0});
  // The old layout has an extra number, 99 here, before the active day count of 3, and no date of
  // the first session. The 99 appears nowhere in the expected text, so a reader that fails to skip
  // it shows up at once.
  old ? file.I16({99, 3}) : file.I16({3}).I32({2025, 6, 7, 8, 9, 10});
  file.I32({11}).Mark("gems").Counters({12, 13, 14, 15, 16, 17, 18}).I16({2}).I32({19}).I16({1, 4, 5, 0});
  // The count is marked apart from the entries it counts, so that a test can damage the length of
  // the list or one of its values.
  file.Mark("count")
      .I32({2})
      .Mark("trials")
      .U8({57, 1})
      .Mark("level")
      .Counters({20, 21})
      .I16({22, 23, 24})
      .Mark("state")
      .U8({1});
  file.Mark("character").I32({0, 25});
  // Two of the three items are the same, id 101 at level 2, so that a worn weapon of that id and
  // level has two possible matches in the inventory.
  file.I32({3}).Mark("item").I32({602, 4, 101, 2, 101, 2});
  // Six slots of id and level, in the order weapon, armor, necklace, belt, gloves, shoes. An empty
  // slot is -1 for both.
  file.Mark("equipped").I32({101, 2, 602, 4, -1, -1, -1, -1, -1, -1}).Mark("shoes").I32({-1, -1});
  file.Mark("designs").I32({31, 32, 33, 34, 35, 36}).I32({2}).Mark("material").I32({104, 104});
  // Chest ids take one byte while mission ids take two, so the widths differ between lists that
  // look alike in the text.
  file.U8({1}).I32({1}).U8({0, 2}).Counters({37}).I32({1}).U8({1, 1}).I32({1}).I16({2}).I32({38}).U8({0});
  file.Counters({39}).I32({1}).U8({3, 0}).I32({1}).I16({4}).I32({40}).U8({1}).I32({1}).I16({5}).I32({41}).U8({2});
  // The old layout names chapter packs by text, the current one by number. The 1 in front is the
  // count of the list in both.
  old ? file.I32({1}).Text("chapter_1") : file.I32({1, 2});
  file.Counters({42, 43})
      .I32({1})
      .U8({1, 1})
      .Mark("offer")
      .I16({102})
      .I32({45})
      .I16({46, 47, 48, 49, 50, 51})
      .I32({52})
      .F32(0.5f);
  file.Counters({53, 54, 55}).F32(1.5f).F32(2.5f).F32(3.5f).F32(4.5f).I32({56, 57});
  file.I32({1}).Mark("feature").U8({16, 1}).I32({2}).Mark("step").U8({2, 1});
  // The old layout ends after the features. What follows exists in the current layout alone.
  if (old) return file;
  file.U8({1, 2})
      .Mark("battle")
      .I16({4, 120, 58})
      .F32(59)
      .I32({70000})
      .I16({60, 61})
      .I32({80000})
      .I32({2})
      .Mark("supply")
      .I16({111, 512});
  // The seven reward states at the end have no count in front of them, unlike the lists around
  // them.
  file.I32({1}).Text("gems_1").Text("token").U8({2, 2, 1, 0, 0, 0, 0});
  file.Counters({62}).I32({1}).U8({4, 1}).I32({1}).I16({6}).I32({63}).U8({0});
  file.I32({1, 1}).U8({1}).I32({1, 1, 64}).U8({2}).I32({3}).F32(0.25f);
  return file;
}

// Serves both as the expected dump and as input to FromJson. The keys, "armorDeisgnCardReward"
// among them, must match those of ToJson letter for letter, because the dumps are compared as
// text.
constexpr std::string_view kVeteranAsJson = R"({
  "sessions": 7, "noAds": true, "instagram": false, "activeDayCount": 3,
  "firstSessionDateTime": {"year": 2025, "month": 6, "day": 7, "hour": 8, "minute": 9, "second": 10}, "battleCount": 11,
  "gems": 12, "coins": 13, "energy": 14, "evolution": 15, "goldKey": 16, "silverKey": 17, "reviveToken": 18,
  "headChapterIndex": 2, "headChapterTimeRecord": 19, "selectionChapterIndex": 1, "headClaimedChapterChestIndex": 4,
  "headPlayerUpgradeIndex": 5, "headPlayerEvolveIndex": 0, "trialIndexes": [57, 1], "playerLevel": 20, "playerExp": 21,
  "reviveAdCountPerDay": 22, "energyAdCountPerDay": 23, "energyGemCountPerDay": 24, "playerLevelUpReward": 1,
  "currentCharacter": {"id": 0, "level": 25},
  "inventory": {"items": [{"id": 602, "level": 4}, {"id": 101, "level": 2}, {"id": 101, "level": 2}],
    "equippedWeapon": {"id": 101, "level": 2}, "equippedArmor": {"id": 602, "level": 4},
    "equippedNecklace": {"id": -1, "level": -1}, "equippedBelt": {"id": -1, "level": -1},
    "equippedGloves": {"id": -1, "level": -1}, "equippedShoes": {"id": -1, "level": -1},
    "designs": [31, 32, 33, 34, 35, 36], "commonMaterials": [104, 104]},
  "missionCenter": {"dailyRewardReady": true, "dailyRewardChests": [{"id": 0, "rewardState": 2}], "dailiesMedal": 37,
    "dailiesChest": [{"id": 1, "rewardState": 1}], "dailiesMission": [{"id": 2, "value": 38, "rewardState": 0}],
    "weekliesMedal": 39, "weekliesChest": [{"id": 3, "rewardState": 0}],
    "weekliesMission": [{"id": 4, "value": 40, "rewardState": 1}], "achievements": [{"id": 5, "value": 41, "rewardState": 2}]},
  "shop": {"chapterPacks": [2], "remainGemPackWithAd": 42, "remainGemPackFree": 43,
    "dailyPacks": [{"isClaimed": true, "purchasedType": 1, "itemId": 102, "gem": 45, "weaponDesignCardReward": 46,
      "armorDeisgnCardReward": 47, "necklaceDeisgnCardReward": 48, "beltDeisgnCardReward": 49,
      "glovesDeisgnCardReward": 50, "shoesDeisgnCardReward": 51, "price": 52, "off": 0.5}],
    "edfRemainExcellentNeededOpenings": 53, "remainCoinPackWithAd": 54, "remainCoinPackFree": 55},
  "patrol": {"coin": 1.5, "exp": 2.5, "designCount": 3.5, "itemCount": 4.5, "quickEarningClaimedCountByAd": 56,
    "quickEarningClaimedCountByEnergy": 57},
  "features": [{"feature": 16, "tutorialEnable": true, "tutorialSteps": [2, 1]}],
  "unfinishedBattle": {"enable": true, "gameMode": 2, "levelNumber": 4, "time": 120, "playerSkillLevel": 58,
    "currentSkillPoint": 59.0, "grabbedCoin": 70000, "bossKillCount": 60, "miniBossKillCount": 61, "enemyKillCount": 80000,
    "playerSupplies": [111, 512]},
  "purchasedHistory": {"packs": [{"sku": "gems_1", "token": "token"}]},
  "rookieLogin": {"rewardStates": [2, 2, 1, 0, 0, 0, 0]},
  "serverLaunch": {"medal": 62, "chests": [{"id": 4, "rewardState": 1}], "missions": [{"id": 6, "value": 63, "rewardState": 0}]},
  "growthFund": {"packs": [{"packId": 1, "purchased": true}], "rewards": [{"packId": 1, "playerLevel": 64, "rewardState": 2}]},
  "goldPiggyState": {"activeGoldPiggyId": 3, "activeGoldPiggyProgress": 0.25}})";

class SaveFileTest : public GameTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test starts with a new record.
  Database record;
};

TEST_F(SaveFileTest, EveryFieldHasItsPlaceAndComesBackAsTheSameBytes) {
  const ByteArray file = Veteran(101).bytes;
  record.Decode(file);
  // Parsing the text and dumping it again drops its own line breaks, so the two sides differ only
  // where the data does.
  EXPECT_EQ(ToJson(record).Dump(1), Json::Parse(kVeteranAsJson).Dump(1));
  // The file stores a worn item as id and level, not as a position. Of the two equal weapons, at
  // indexes 1 and 2, the first one found is the one worn.
  EXPECT_EQ(record.inventory.EquippedWeapon(), record.inventory.GetItem(1));
  EXPECT_EQ(record.Encode(), file);

  Database fromJson;
  FromJson(Json::Parse(kVeteranAsJson), fromJson);
  EXPECT_EQ(fromJson.Encode(), file);
}

TEST_F(SaveFileTest, ANewRecordHoldsItsDefaultsIn481Bytes) {
  // Zero floats are spelled as integer zeros, both being four zero bytes, and the run of twelve -1
  // stands for the id and level of six empty slots.
  Spelled file;
  file.I32({101, 0}).U8({0, 0}).I16({0}).I32({2000, 1, 1, 0, 0, 0, 0}).Counters({0, 0, 0, 0, 0, 0, 0});
  file.I16({0}).I32({0}).I16({0, -1, -1, -1}).I32({0}).Counters({1, 0}).I16({0, 0, 0}).U8({0}).I32({0, 0});
  file.I32({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0});
  file.U8({0}).I32({0}).Counters({0}).I32({0, 0}).Counters({0}).I32({0, 0, 0});
  file.I32({0}).Counters({2, 1}).I32({0}).Counters(
      {BalanceKit::BalanceUtils::Shop::Edf::ExcellentNeededOpenings().value, 1, 1});
  file.I32({0, 0, 0, 0, 0, 0, 0}).U8({0, 0}).I16({-1, -1, -1}).F32(-1).I32({0}).I16({0, 0}).I32({0, 0, 0});
  file.U8({0, 0, 0, 0, 0, 0, 0}).Counters({0}).I32({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(file.bytes.size(), 481u);
  EXPECT_EQ(record.Encode(), file.bytes);
}

TEST_F(SaveFileTest, TheOldLayoutIsConvertedAndAnyOtherOlderVersionIsReadAsTheCurrentOne) {
  std::vector<std::pair<int, int>> updates;
  Profile::OnUpdateVersion.Subscribe([&](int old, int current) { updates.emplace_back(old, current); });
  // A timer that must be gone once the old layout has been converted.
  Quorvel::Timer::Set(4000, 100);

  record.Decode(Veteran(100).bytes);
  Json expected = Json::Parse(kVeteranAsJson);
  Database fresh;
  // The old layout has no first session date, so the conversion is expected to fill in the present
  // moment.
  fresh.firstSessionDateTime.Set(Calendar::Now());
  for (const char* key : {"firstSessionDateTime", "unfinishedBattle", "purchasedHistory", "rookieLogin", "serverLaunch",
                          "growthFund", "goldPiggyState"}) {
    expected.Set(key, ToJson(fresh)[key]);
  }
  // The old text name "chapter_1" is not carried over as a pack number, so the converted list is
  // empty.
  expected.Find("shop")->Set("chapterPacks", Json::Array());
  EXPECT_EQ(ToJson(record).Dump(1), expected.Dump(1));
  EXPECT_FALSE(Quorvel::Timer::Exist(4000));

  record.Decode(Veteran(99).bytes);
  EXPECT_EQ(record.Encode(), Veteran(101).bytes);
  // Version 99 is reported once as an update to 101, while the conversion from 100 raises no
  // event.
  EXPECT_THAT(updates, testing::ElementsAre(std::pair(99, 101)));
}

TEST_F(SaveFileTest, WhatCannotBeARecordIsRefusedAndChangesNothing) {
  Log::SetEcho(false);
  const Spelled good = Veteran(101);
  const ByteArray before = record.Encode();
  // Cuts the file at every possible length, from empty to one byte short. A cut between two fields
  // must be refused just like one inside a number.
  for (size_t length = 0; length < good.bytes.size(); ++length) {
    EXPECT_THROW(record.Decode({good.bytes.begin(), good.bytes.begin() + length}), std::exception) << length;
  }
  // From the seventh on, each is an id that the game does not know: of an item, owned or worn, a material, an item on
  // offer, the character, a supply's level in the battle to resume, and that battle's chapter.
  const std::tuple<const char*, int, uint8_t> faults[] = {
      {"count", 3, 0x80},  {"count", 3, 0x7f},  {"trials", 0, 64},  {"state", 0, 3},    {"feature", 0, 17},
      {"step", 0, 0},      {"item", 2, 1},      {"equipped", 2, 1}, {"material", 2, 1}, {"offer", 1, 0x40},
      {"character", 0, 1}, {"supply", 1, 0x7f}, {"battle", 0, 0x7f}};
  // Each fault changes one byte. In the count of 2, a top byte of 0x80 makes the number negative
  // and 0x7f makes it 2,130,706,434, so a reader must check it before reserving room. A 1 in the
  // third byte of item 602 gives 66,138.
  for (const auto& [mark, offset, byte] : faults) {
    ByteArray file = good.bytes;
    file[good.marks.at(mark) + offset] = byte;
    EXPECT_THROW(record.Decode(file), std::exception) << mark;
  }
  EXPECT_EQ(record.Encode(), before);
  EXPECT_EQ(TakeErrors().size(), 6u);  // the loaders' word on each unknown id

  // A worn item that the game knows but the player does not own leaves the slot empty, as the layout has it.
  ByteArray unowned = good.bytes;
  unowned[good.marks.at("shoes")] = 101;
  // The slot takes eight bytes, so this spells id 101 at level 0. The player owns that item at
  // level 2 only, and the level has to match as well.
  std::fill_n(unowned.begin() + static_cast<std::ptrdiff_t>(good.marks.at("shoes")) + 1, 7, 0);
  record.Decode(unowned);
  EXPECT_EQ(record.inventory.EquippedShoes(), nullptr);
}

// Damage that the file itself shows, and values that no play can reach.
TEST_F(SaveFileTest, AFileThatShowsItsOwnDamageIsRefused) {
  const Spelled good = Veteran(101);
  const auto word = [](int value) {
    return ByteArray{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                     static_cast<uint8_t>(value >> 24)};
  };
  const auto counter = [&](int first, int second, int third) {
    ByteArray words = word(first);
    for (const int value : {second, third}) std::ranges::copy(word(value), std::back_inserter(words));
    return words;
  };
  // Must equal the mask in Spelled::Counters. The negative values below are given three words that
  // agree with each other, so that it is their range, not the guard, that gets them refused.
  constexpr int kMask = 0x3C5A69A5;
  const std::tuple<const char*, const char*, size_t, ByteArray> faults[] = {
      {"a counter's third word flipped", "gems", 8, word(~12 ^ 0x40000000)},
      {"a counter's first word changed", "gems", 0, word(kMask ^ 0x400)},
      {"a flag of 2", "noAds", 0, {2}},
      {"a flag of 255", "noAds", 1, {255}},
      {"negative gems", "gems", 0, counter(kMask, -5 ^ kMask, ~-5)},
      {"player level 0", "level", 0, counter(kMask, 0 ^ kMask, ~0)},
      {"negative experience", "level", 12, counter(kMask, -1 ^ kMask, ~-1)},
      {"negative design cards", "designs", 8, word(-3)},
      {"layout version 0", "version", 0, word(0)},
      {"a negative layout version", "version", 0, word(-101)},
  };
  for (const auto& [fault, mark, offset, bytes] : faults) {
    ByteArray file = good.bytes;
    std::ranges::copy(bytes, file.begin() + static_cast<std::ptrdiff_t>(good.marks.at(mark) + offset));
    EXPECT_THROW(record.Decode(file), std::runtime_error) << fault;
  }

  ByteArray longer = good.bytes;
  longer.push_back(9);
  EXPECT_THROW(record.Decode(longer), std::runtime_error) << "trailing bytes";
  // A file of zeros has layout version 0, which is below any valid one.
  EXPECT_THROW(record.Decode(ByteArray(good.bytes.size())), std::runtime_error) << "zeros";
  EXPECT_EQ(record.Encode(), Database().Encode());
}

TEST_F(SaveFileTest, ANewerLayoutIsRefusedAsSuch) {
  // A version up to 1000 above the current 101 counts as a newer game's, so 1101 is the last to be
  // reported as NewerLayout and 1102 is plain damage.
  for (const int version : {102, 250, 1101}) {
    EXPECT_THROW(record.Decode(Veteran(version).bytes), NewerLayout) << version;
  }
  ByteArray cut = Veteran(101).bytes;
  cut.resize(100);
  // Read as a number, the first four letters, "not ", give version 544,501,614, far past what is
  // taken for a newer layout.
  const ByteArray text = TextToBytes("not a saved game");
  for (const ByteArray& file : {Veteran(1102).bytes, Veteran(std::numeric_limits<int>::max()).bytes, cut, text}) {
    try {
      record.Decode(file);
      ADD_FAILURE() << "damage was read";
    } catch (const NewerLayout&) {
      ADD_FAILURE() << "damage was taken for a newer version: " << BytesToText(file).substr(0, 4);
    } catch (const std::exception&) {
    }
  }
}

TEST_F(SaveFileTest, AFileWithAnyOneByteChangedIsRefusedOrCanBeSavedAgain) {
  Log::SetEcho(false);
  const ByteArray good = Veteran(101).bytes;
  for (size_t place = 0; place < good.size(); ++place) {
    // The three masks flip the lowest bit, the highest bit and the whole byte.
    for (const uint8_t flip : {0x01, 0x80, 0xff}) {
      ByteArray file = good;
      file[place] ^= flip;
      try {
        record.Decode(file);
      } catch (const std::exception&) {
        continue;
      }
      // A changed byte may still give a readable record. Its date must then convert without
      // throwing, and what it encodes to must be accepted by Decode, or the player's next save
      // could not be loaded.
      record.firstSessionDateTime.DateTime();
      ASSERT_NO_THROW(Database().Decode(record.Encode())) << place;
    }
  }
  TakeErrors();
}

// What the game saved in the middle of a scripted battle (SavedBattle, in the program tests, writes it again on each
// processor): every build reads the record and writes it back as the same bytes, from the record and from its fields
// as text.
TEST_F(SaveFileTest, AGameSavedInBattleIsReadAndWrittenAsTheSameBytes) {
  const std::filesystem::path folder = Checkout() / "tests/fixtures/saves";
  const ByteArray file = Files::Read((folder / "in_battle.data").string()).bytes;
  std::ostringstream text;
  // The temporary stream lives until the end of this statement, long enough for its whole buffer
  // to be copied.
  text << std::ifstream(folder / "in_battle.json").rdbuf();
  const Json fields = Json::Parse(text.str());
  // A new record already takes 481 bytes, so the fixture has to hold more than defaults.
  ASSERT_GT(file.size(), 481u);

  Database read;
  read.Decode(file);
  EXPECT_EQ(ToJson(read).Dump(1), fields.Dump(1));
  EXPECT_EQ(read.Encode(), file);

  Database fromText;
  FromJson(fields, fromText);
  EXPECT_EQ(fromText.Encode(), file);
}

TEST_F(SaveFileTest, ARecordMayOutgrowTheUsualBuffer) {
  // A pack takes 1 + 6 bytes for its sku and 1 + 200 for its token, so 200 packs come to 41,600
  // bytes.
  record.purchasedHistory.packs.assign(200, {.sku = "gems_1", .token = std::string(200, 't')});
  Database read;
  read.Decode(record.Encode());
  EXPECT_EQ(read.purchasedHistory.packs.size(), 200u);
}

// Past some 40 MB the game writes no file: such a record fails its saves, and one on disk is no save of this game's.
TEST_F(SaveFileTest, ARecordLargerThanAnyFileTheGameWritesIsNeitherWrittenNorRead) {
  // Both texts have the greatest length that one byte can state, which makes a pack 2 * 256 = 512
  // bytes and 82,000 packs 41,984,000 bytes.
  const PurchasedPackProfileModel pack{.sku = std::string(255, 's'), .token = std::string(255, 't')};
  record.purchasedHistory.packs.assign(1, pack);
  const ByteArray one = record.Encode();
  constexpr int kPacks = 82'000;
  record.purchasedHistory.packs.assign(kPacks, pack);
  EXPECT_THROW(record.Encode(), RecordTooLarge);

  // The same record spelled out: the list's count, then the one pack's bytes over and over.
  const auto count = std::ranges::search(one, std::array<uint8_t, 6>{1, 0, 0, 0, 255, 's'}).begin();
  // Skips the four bytes of the list's count. The search above includes the 255 and the 's' after
  // it, so that it does not stop at some other count of 1.
  const auto packs = count + 4;
  const auto rest = packs + 2 * 256;
  const auto spliced = [&](int copies) {
    ByteArray file(one.begin(), count);
    for (const int shift : {0, 8, 16, 24}) file.push_back(static_cast<uint8_t>(copies >> shift));
    for (int i = 0; i < copies; ++i) file.insert(file.end(), packs, rest);
    file.insert(file.end(), rest, one.end());
    return file;
  };
  // Proves the splicing on a single pack first, so that the refusal below is due to size and not
  // to a badly built file.
  ASSERT_EQ(spliced(1), one);
  Database read;
  EXPECT_THROW(read.Decode(spliced(kPacks)), std::runtime_error);
  EXPECT_EQ(read.Encode(), Database().Encode());
}

}  // namespace
}  // namespace Varrow
