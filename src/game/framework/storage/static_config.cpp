/*
 * Loads a configuration asset by its class name, checks it and keeps it for the rest of the run.
 */
#include "game/framework/storage/static_config.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"

namespace Quorvel {

void StaticConfigBase::Describe(Fields& fields) { fields("version", version); }

void StaticConfigBase::LoadInto(StaticConfigBase*& instance, const std::type_info& type) {
  static auto& kept = *new std::vector<Shared<StaticConfigBase>>;  // so that no release of unused assets takes them

  const std::string path = "Configs/" + SimpleName(type);
  const Shared<StaticConfigBase> asset = Assets::Load<StaticConfigBase>(path);
  // typeid compares the exact class, so an asset of a derived class is refused too.
  if (!asset || typeid(*asset.get()) != type) throw std::runtime_error("The configuration \"" + path + "\" is missing");
  kept.push_back(asset);
  // `instance` is a plain pointer, and `kept` holds the ownership. It is set before OnInitialize,
  // so that a call of Instance from there does not load again.
  instance = asset.get();
  instance->OnInitialize();
}

}  // namespace Quorvel
