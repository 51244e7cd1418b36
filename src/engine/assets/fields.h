#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/assets/field_types.h"

// One authored field. The rules chain: `fields("delay", delay).AtLeast(0)`.
struct Field {
  // It must be authored; a reference, text or list must not be empty.
  Field& Required() { return required = true, *this; }
  // For numbers.
  Field& AtLeast(double bound) { return min = bound, *this; }
  Field& AtMost(double bound) { return max = bound, *this; }
  Field& Between(double low, double high) { return AtLeast(low).AtMost(high); }
  Field& Positive() { return AtLeast(std::numeric_limits<double>::min()); }

  std::string_view name;  // empty for the field that takes all other keys
  void* address;
  const FieldType* type;
  bool required = false;
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

// Handed to `Describe`, which lists the same fields, in the same order, every time. field_types.h lists the types a
// field can have; any struct with a `Describe` of its own is one, and may have a `Check(Problems&) const` too.
class Fields {
 public:
  // `name` must outlive the list: write a literal.
  template <class T>
  Field& operator()(std::string_view name, T& member) {
    return Add(name, &member, FieldType::Of<T>());
  }
  // Every key that no other field takes goes into this map.
  template <class T>
  void Others(std::map<std::string, T>& members) {
    Add({}, &members, FieldType::Of<std::map<std::string, T>>());
  }

  const std::vector<Field>& List() const { return list; }
  void Clear() { list.clear(); }

 private:
  Field& Add(std::string_view name, void* address, const FieldType& type);

  std::vector<Field> list;
};

// Records as JSON, through their `Describe`. Enumerations are written as numbers, and read as numbers or names.
template <class T>
Json ToJson(const T& value) {
  return FieldType::Of<T>().write(&value);
}

// Unknown keys are ignored and missing ones keep their value. Throws a JsonError that names the place of a wrong
// value; `value` may be half read by then.
template <class T>
void FromJson(const Json& json, T& value) {
  FieldReader::ReadPlain(json, &value, FieldType::Of<T>());
}
