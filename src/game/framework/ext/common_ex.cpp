#include "game/framework/ext/common_ex.h"

#include <cxxabi.h>

namespace Quorvel::CommonEx {

// The language cannot walk from a type to its bases, but the ABI's type records can.
bool IsSameTypes(const std::type_info& type, const std::type_info& baseType) {
  if (type == baseType) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return IsSameTypes(*single->__base_type, baseType);
  }
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  if (!several) return false;
  const abi::__base_class_type_info* bases = several->__base_info;
  return std::any_of(bases, bases + several->__base_count,
                     [&](const auto& base) { return IsSameTypes(*base.__base_type, baseType); });
}

}  // namespace Quorvel::CommonEx
