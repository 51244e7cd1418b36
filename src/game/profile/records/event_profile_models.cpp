/*
 * Lists the fields of two event records; RecordLayout walks the nested lists down to each mission
 * and chest.
 */
#include "game/profile/records/event_profile_models.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void RookieLoginProfileModel::Transfer(RecordLayout& layout) { layout("rewardStates", rewardStates); }

void ServerLaunchProfileModel::Transfer(RecordLayout& layout) {
  layout("medal", medal);
  layout("chests", chests);
  layout("missions", missions);
}

}  // namespace Varrow
