#pragma once

#include <optional>

#include "engine/canvas/text.h"
#include "game/framework/localization/local_text.h"

namespace Quorvel::Localization {

// The localised label of the interface. It shapes and wraps right-to-left text itself.
class LocalTextUi final : public LocalText {
 public:
  void Describe(Fields& fields) override;

  Ref<Text> displayText;

 private:
  // Taken once, at the first display.
  struct MeasureSettings {
    TextStyle style;
    float width;
  };

  void DisplayText() override;
  void UpdateRectSize() override;
  std::string WrapShapedLine(std::string_view line) const;

  std::optional<MeasureSettings> settings;
};

}  // namespace Quorvel::Localization
