/*
 * Holds the texts of short messages to the player as one static configuration, each with a default
 * in place from construction. Describe exposes them to the asset system by name.
 */
#pragma once

#include <string>

#include "game/framework/storage/static_config.h"

namespace Varrow {

// Why something was refused. The texts are keys of the string table.
class ToastMessageConfig final : public Quorvel::StaticConfig<ToastMessageConfig> {
 public:
  // These three are shown as they stand.
  struct GrowthFundMessages {
    void Describe(Fields& fields);

    // These defaults are the wording the player reads, unlike the keys below.
    std::string isLocked = "Item is Locked.";
    std::string isDeactive = "Item is Deactive.";
    std::string alreadyClaimed = "Already Claimed.";
  };

  void Describe(Fields& fields) override;

  // From here to exitTapAgain the defaults serve as keys, so a change of spelling or punctuation
  // here makes it a different key and the string table has to change with it.
  std::string shopLockMessage = "Shop Locked";
  std::string evolveLockMessage = "Evolve Locked";
  std::string equipmentLockMessage = "Equipment Locked";
  std::string trailsLockMessage = "Trials Locked";
  std::string trialLevelLockMessge = "Clear previous diffuculty to unlock";
  std::string notEnoughCoin = "Not Enough Coin";
  std::string notEnoughGem = "Not Enough Gem";
  std::string notEnoughEvolution = "Not Enough Evolution";
  std::string designNeeded = "More Design Needed!";
  std::string notEnoughGoldKey = "Not Enough Gold Key!";
  std::string itemMaxLevel = "Item Is On Max Level!";
  std::string noAdAvailalbe = "No Ad Available!";
  std::string exitTapAgain = "Tap Again To Exit";
  // Held by value, so the group exists with its defaults as soon as the configuration does.
  GrowthFundMessages growthFund;
};

}  // namespace Varrow
