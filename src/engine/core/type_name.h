#pragma once

#include <string>
#include <typeinfo>

// A class's name without namespaces and enclosing classes: "State_Main".
std::string SimpleName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = SimpleName(typeid(T));
  return name;
}
