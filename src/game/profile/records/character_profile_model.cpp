#include "game/profile/records/character_profile_model.h"

#include "game/data/factory.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {

void CharacterProfileModel::Transfer(RecordLayout& layout) {
  layout("id", id);
  if (layout.Reading()) Factory::CharacterLoader().LoadCharacterConfig(id);  // throws for one the game does not know
  layout("level", level);
}

}  // namespace Varrow
