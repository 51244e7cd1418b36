#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

// The classes that files can name. Each folder's types.cpp registers its own, under their names without namespaces.
namespace Types {

using AssetFactory = Shared<Asset> (*)();

// Registering a class again does nothing; two classes of one name throw.
void AddComponent(ComponentClass& type);
void AddAsset(const std::type_info& type, AssetFactory create, std::string_view fileEnding = {});

// Components and assets alike.
template <class... Classes>
void Register() {
  const auto add = []<class T>(T*) {
    if constexpr (std::is_base_of_v<Component, T>) {
      AddComponent(ComponentClass::Of<T>());
    } else {
      AddAsset(typeid(T), [] { return Shared<Asset>(MakeShared<T>()); });
    }
  };
  (add(static_cast<Classes*>(nullptr)), ...);
}

// Files with that ending, such as ".svg", load as a `T`.
template <std::derived_from<FileAsset> T>
void RegisterFile(std::string_view ending) {
  AddAsset(
      typeid(T), [] { return Shared<Asset>(MakeShared<T>()); }, ending);
}

// A template's objects get that component without naming it wherever `needs` says so. Parents are asked first.
struct Implied {
  ComponentClass* type;
  bool (*needs)(const Node&);
};
void AddImplied(Implied rule);
const std::vector<Implied>& ImpliedComponents();

// Null for what is not registered.
ComponentClass* FindComponent(std::string_view name);
AssetFactory FindAsset(std::string_view name);
AssetFactory FindFile(std::string_view ending);

}  // namespace Types
