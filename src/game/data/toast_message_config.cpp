/*
 * Describes the toast texts field by field, under the names of their members. The growth fund's
 * three texts form a nested group with a description of its own.
 */
#include "game/data/toast_message_config.h"

#include "engine/assets/fields.h"

namespace Varrow {

void ToastMessageConfig::GrowthFundMessages::Describe(Fields& fields) {
  fields("isLocked", isLocked);
  fields("isDeactive", isDeactive);
  fields("alreadyClaimed", alreadyClaimed);
}

void ToastMessageConfig::Describe(Fields& fields) {
  // The base describes its fields before the texts are added.
  StaticConfig::Describe(fields);
  fields("shopLockMessage", shopLockMessage);
  fields("evolveLockMessage", evolveLockMessage);
  fields("equipmentLockMessage", equipmentLockMessage);
  fields("trailsLockMessage", trailsLockMessage);
  fields("trialLevelLockMessge", trialLevelLockMessge);
  fields("notEnoughCoin", notEnoughCoin);
  fields("notEnoughGem", notEnoughGem);
  fields("notEnoughEvolution", notEnoughEvolution);
  fields("designNeeded", designNeeded);
  fields("notEnoughGoldKey", notEnoughGoldKey);
  fields("itemMaxLevel", itemMaxLevel);
  fields("noAdAvailalbe", noAdAvailalbe);
  fields("exitTapAgain", exitTapAgain);
  // Handed over as a whole; its own Describe above names the three texts. A new text needs a line
  // in the matching Describe besides its member.
  fields("growthFund", growthFund);
}

}  // namespace Varrow
