/*
 * Names an ad place's type and name for a Fields object.
 */
#include "game/data/config/ad_place.h"

#include "engine/assets/fields.h"

namespace Zyl::AdLogic {

void Place::Describe(Fields& fields) {
  fields("type", type);
  fields("name", name);
}

}  // namespace Zyl::AdLogic
