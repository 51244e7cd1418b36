/*
 * Ties the two strings to authored fields of the same names.
 */
#include "game/ui/framework/templates/type_value.h"

#include "engine/assets/fields.h"

namespace Quorvel::Widgets {

void TypeValue::Describe(Fields& fields) {
  fields("type", type);
  fields("value", value);
}

}  // namespace Quorvel::Widgets
