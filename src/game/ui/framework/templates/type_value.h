#pragma once

#include <string>

class Fields;

namespace Quorvel::Widgets {

// A type name and a value, as authored; nothing reads it.
struct TypeValue {
  void Describe(Fields& fields);

  std::string type;
  std::string value;
};

}  // namespace Quorvel::Widgets
