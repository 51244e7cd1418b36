#pragma once

#include <optional>

#include "engine/scene/component.h"

class LayoutRect;

namespace Varrow {

// Makes room at the top of a screen for a notice that must stand over it, where the screen has no free place to
// spare: while the notice shows, its object moves down by the notice's height (`whole`), or its top edge does, so that
// what it holds stays in sight below the notice rather than under it.
class UiNoticeRow final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Opens every row in the scene to that height in screen pixels, or closes them all with 0. Answers the highest top
  // edge of the rows as authored, in screen pixels: where the notice goes; none when no row is open.
  static std::optional<float> OpenAll(float pixels);

 private:
  void Open(float pixels);

  bool whole = false;
  float opened = 0;  // layout units, of the parent, that the top edge has come down by
};

}  // namespace Varrow
