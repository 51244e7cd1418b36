/*
 * Names the fields of the game's main configuration for a Fields object, and checks rules that tie
 * them to the popup, the closed arena and the content files.
 */
#include "game/data/config/config.h"

#include "engine/assets/fields.h"
#include "game/data/content_rules.h"

namespace Model {

void TestConfig::Describe(Fields& fields) {
  fields("defaultWaveModel", defaultWaveModel);
  fields("defaultBossModel", defaultBossModel);
}

}  // namespace Model

void Config::Describe(Fields& fields) {
  // This override replaces the base version, so without the call the inherited fields would go
  // unlisted.
  StaticConfig::Describe(fields);
  fields("notifications", notifications);
  fields("testMode", testMode);
  fields("debugAccessCode", debugAccessCode);
  fields("godMode", godMode);
  fields("damageTextEffect", damageTextEffect);
  fields("test", test);
  fields("apiKeys", apiKeys);
  fields("profilePreset", profilePreset);
  fields("meta", meta);
  fields("gameplay", gameplay);
  fields("campaignMode", campaignMode);
  fields("trialMode", trialMode);
  fields("adPlaces", adPlaces);
}

void Config::Check(Problems& problems) const {
  problems.At("version").Require(version != 100, "100 marks a save file of the old layout");
  problems.At("meta").At("chapterChestCount").Require(meta.chapterChestCount == 3, "the popup shows three chests");
  // The length test alone would let letters through, and the digit test alone any length. An empty
  // code fails here, so it is allowed separately below.
  const bool tenDigits =
      debugAccessCode.size() == 10 && debugAccessCode.find_first_not_of("0123456789") == std::string::npos;
  problems.At("debugAccessCode").Require(debugAccessCode.empty() || tenDigits, "must be ten digits, or empty");

  const Problems inGameplay = problems.At("gameplay");
  inGameplay.At("supplyChoiceChances").Require(!gameplay.supplyChoiceChances.empty(), "needs a band");
  // A pack's place is drawn again until it is far enough from the player.
  const Model::GroupWaveConfig& group = gameplay.wave.group;
  // From the centre of the arena nothing is farther away than a corner. At 6 by 8 the diagonal is
  // 10, so the radius must stay below 5, or a player in the middle could leave no place to draw.
  inGameplay.At("wave").At("group").Require(
      group.closeForbiddenRadius < glm::length(Vec2(group.closeSpawnWidth, group.closeSpawnHight)) / 2,
      "the forbidden radius must be less than half the closed arena's diagonal");
  // Unlike a chest's item ids, neither id is skipped at 0: both need a file.
  for (const int gem : {gameplay.diamond.levelStart.diamondId, gameplay.diamond.levelIdle.diamondId}) {
    Varrow::ContentRules::RequireFile(inGameplay.At("diamond"), "Diamonds/", gem);
  }
}
