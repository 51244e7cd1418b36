/*
 * Makes the plug-in's root object on first use, and asks it for the objects of the features.
 */
#include "game/services/bridge/proxy.h"

#include "engine/core/log.h"

namespace Nimbra::Proxy {

FeatureObject Proxy::GetAndroidObject(std::string_view getter) {
  static Shared<Bridge::Object>& objectNimbra = *new Shared<Bridge::Object>;
  try {
    // Stays null when creation throws, so the next call tries again.
    if (!objectNimbra) {
      Log::Info("[Nimbra] Initializing Nimbra Version {}", kVersion);
      objectNimbra = Bridge::Create(kRootClass);
      Log::Info("[Nimbra] Initialized Nimbra.");
    }
    return FeatureObject(objectNimbra->Call<Shared<Bridge::Object>>(getter));
  } catch (const std::exception& failure) {
    // The root may be null here, which the wrapper prints as an empty text.
    Log::Warning("[Nimbra] Error! Can't find field name {}->{}", FeatureObject(objectNimbra).ToString(), getter);
    Log::Warning(failure.what());
    return {};
  }
}

}  // namespace Nimbra::Proxy
