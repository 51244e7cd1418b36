#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/bridge.h"

namespace Nimbra::Proxy {

// The plug-in's object for one feature. A build of the plug-in may lack it: then a call does nothing, and answers false
// or an empty text. A call on one that exists may throw.
class FeatureObject {
 public:
  FeatureObject() = default;
  explicit FeatureObject(Shared<Bridge::Object> object) : object(std::move(object)) {}

  explicit operator bool() const { return object != nullptr; }
  std::string ToString() const { return object ? object->ToString() : std::string(); }

  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const {
    return object ? object->Call<Result>(method, args...) : Result();
  }

 private:
  Shared<Bridge::Object> object;
};

// Base of the classes that hold a feature's objects. Answers never come as results of their calls: the plug-in sends
// them to the NimbraReceiver later.
class Proxy {
 public:
  static constexpr std::string_view kVersion = "3.8.1";
  static constexpr std::string_view kRootClass = "com.tessfen.nimbra.Nimbra";

  // Asks the plug-in's root object, which is made on first use. A failure is a warning, and answers none.
  static FeatureObject GetAndroidObject(std::string_view getter);
};

// The one proxy of a facade that needs no initialisation, made on first use.
template <class FeatureProxy>
const FeatureProxy& Lazy() {
  static const FeatureProxy& proxy = *new FeatureProxy;
  return proxy;
}

}  // namespace Nimbra::Proxy
