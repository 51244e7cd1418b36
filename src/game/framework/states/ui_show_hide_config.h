#pragma once

#include <vector>

#include "game/framework/states/ui_show_hide.h"
#include "game/framework/storage/static_config.h"

namespace Quorvel {

// The presets that show/hide parts pick by number.
class UiShowHideConfig final : public StaticConfig<UiShowHideConfig> {
 public:
  struct State : UiShowHide::Config {
    void Describe(Fields& fields);

    std::string name;  // for authors
    int id = 0;        // left out, it is the next above the highest
  };

  static const State* GetStateById(int id, const State* fallback = nullptr);

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void OnLoaded() override;

  std::vector<State> configs;
};

}  // namespace Quorvel
