#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/type_name.h"

namespace Quorvel {

class StaticConfigBase : public Asset {
 public:
  void Describe(Fields& fields) override;

  int version = 1;

 protected:
  // Once, right after loading. `Instance` already answers by then.
  virtual void OnInitialize() {}

  // Loads "Configs/<class>" into `instance`. Throws when that asset is missing or of another class.
  static void LoadInto(StaticConfigBase*& instance, const std::type_info& type);
  std::string DataKey() const { return Name() + std::to_string(version); }
};

// A data asset with one instance for the run: `class Config final : public StaticConfig<Config>`.
template <class T, class Data = T>
class StaticConfig : public StaticConfigBase {
 public:
  static T& Instance() {
    if (!instance) LoadInto(instance, typeid(T));
    return static_cast<T&>(*instance);
  }

  // One stored object, keyed by the asset's name and version. Callers include static_config_data.h.
  static Data LoadData(Data defaultValue);
  static void SaveData(const Data& value);

 private:
  static inline StaticConfigBase* instance = nullptr;
};

}  // namespace Quorvel
