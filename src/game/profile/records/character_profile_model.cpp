#include "game/profile/records/character_profile_model.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void CharacterProfileModel::Transfer(RecordLayout& layout) {
  layout("id", id);
  layout("level", level);
}

}  // namespace Varrow
