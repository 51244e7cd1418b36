#pragma once

#include "desktop/plugin/feature.h"

namespace Plugin {

// An ad is always ready, and has been watched to its end by the next frame.
class Ads final : public Feature {
 public:
  explicit Ads(std::shared_ptr<Host> host);

 private:
  void Show(const std::string& kind, const std::string& placement) const;
  void SendImpression(const std::string& provider, const std::string& zoneId, const std::string& kind,
                      const std::string& placement) const;
  std::string Setting(const std::string& key) const;

  Json settings;
};

}  // namespace Plugin
