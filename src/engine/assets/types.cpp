/*
 * Keeps the tables that lead from a class name or file ending to a component class or an asset
 * factory. Classes enter through the Add functions, and the Find functions look them up later,
 * with null for an unknown name. All of them share one registry, made at the first call.
 */
#include "engine/assets/types.h"

#include <map>
#include <typeindex>

#include "engine/assets/asset_store.h"

namespace Types {
namespace {

struct AssetClass {
  std::type_index type;
  AssetFactory create;
};

struct Registry {
  std::map<std::string, ComponentClass*, std::less<>> components;
  std::map<std::string, AssetClass, std::less<>> assets;
  std::map<std::string, AssetFactory, std::less<>> files;
  std::vector<Implied> implied;
};

Registry& TheRegistry() {
  // Never destroyed, so it can still be used while other statics are torn down.
  static Registry& registry = *new Registry;
  return registry;
}

[[noreturn]] void ThrowClash(const std::string& name) { throw std::logic_error("Two classes are named " + name); }

}  // namespace

void AddComponent(ComponentClass& type) {
  // `emplace` leaves an existing entry alone and answers it, so the same class passes again and
  // another of that name throws.
  if (TheRegistry().components.emplace(type.name, &type).first->second != &type) ThrowClash(type.name);
}

void AddAsset(const std::type_info& type, AssetFactory create, std::string_view fileEnding) {
  const std::string name = SimpleName(type);
  if (TheRegistry().assets.emplace(name, AssetClass{type, create}).first->second.type != type) ThrowClash(name);
  // Only a new ending leads to a rescan; one already taken keeps its first factory.
  if (!fileEnding.empty() && TheRegistry().files.emplace(fileEnding, create).second) AssetStore::The().Rescan();
}

void AddImplied(Implied rule) { TheRegistry().implied.push_back(rule); }

const std::vector<Implied>& ImpliedComponents() { return TheRegistry().implied; }

ComponentClass* FindComponent(std::string_view name) {
  const auto found = TheRegistry().components.find(name);
  return found == TheRegistry().components.end() ? nullptr : found->second;
}

AssetFactory FindAsset(std::string_view name) {
  const auto found = TheRegistry().assets.find(name);
  return found == TheRegistry().assets.end() ? nullptr : found->second.create;
}

AssetFactory FindFile(std::string_view ending) {
  const auto found = TheRegistry().files.find(ending);
  return found == TheRegistry().files.end() ? nullptr : found->second;
}

}  // namespace Types
