#pragma once

#include <functional>
#include <string_view>

#include "game/services/bridge/proxy.h"

// The store's review dialog and the share sheet. A failure is logged.
namespace Nimbra::Utils {

// The callback never runs when the plug-in has no such dialog, or when another call comes before the answer.
void ShowRateUs(std::function<void(bool)> callback);
void ShareText(std::string_view text);

}  // namespace Nimbra::Utils

namespace Nimbra::Proxy {

class ProxyUtils final : public Proxy {
 public:
  ProxyUtils();

  void ShowRateUs() const;
  void ShareText(std::string_view text) const;
  void ShareFile(std::string_view path, std::string_view text) const;

 private:
  FeatureObject objectRateApp;
  FeatureObject objectSharing;
};

}  // namespace Nimbra::Proxy
