#pragma once

#include "engine/canvas/text.h"
#include "game/framework/localization/local_text.h"

namespace Quorvel::Localization {

// The localised label for texts with colour tags. It leaves right-to-left order and wrapping to the text component.
class LocalRichLabel final : public LocalText {
 public:
  void Describe(Fields& fields) override;

  Ref<Text> displayText;  // the first on or below its object, unless authored

 private:
  void DisplayText() override;
  void UpdateRectSize() override {}
};

}  // namespace Quorvel::Localization
