#pragma once

#include "engine/text/world_text.h"
#include "game/framework/localization/local_text.h"

namespace Quorvel::Localization {

// The localised label of the scene.
class LocalTextMesh final : public LocalText {
 public:
  void Describe(Fields& fields) override;

  Ref<WorldText> displayText;

 private:
  void DisplayText() override;
  void UpdateRectSize() override {}
};

}  // namespace Quorvel::Localization
