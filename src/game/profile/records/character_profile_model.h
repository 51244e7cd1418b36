/*
 * Keeps one character's id and level; reading refuses an id that has no config.
 */
#pragma once

#include <cstdint>

#include "game/profile/records/profile_model.h"

namespace Varrow {

struct CharacterProfileModel : ProfileModel<CharacterProfileModel> {
  void Transfer(RecordLayout& layout);

  int32_t id = 0;
  int32_t level = 0;
};

}  // namespace Varrow
