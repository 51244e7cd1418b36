#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "game/framework/states/base.h"

namespace Quorvel::Localization {

// Fills a text display from a key of the string table or from code. A label is enabled only from a display to the next
// late step, so an idle one costs nothing.
//
// Being enabled reads the key again. So a label that code fills with SetText has no key, and one that code formats has
// a key whose text holds the "{0}".
class LocalText : public Base {
 public:
  static constexpr int kExecutionOrder = -2;

  // Refreshes every label on an active object.
  static void LanguageChanged();

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;  // a key that no string file holds would show itself
  void Expose(Methods& methods) override;

  // Drops the arguments.
  virtual void SetText(std::string_view text);
  // Keeps the arguments, for every later display.
  virtual void SetFormatedText(std::vector<FormatArgument> arguments);
  template <class... Args>
  void SetFormatedText(const Args&... args) {
    SetFormatedText(std::vector<FormatArgument>{FormatArgument(args)...});
  }

  bool autoRtl = false;  // mirrors a left or right alignment to the reading direction
  bool autoWidth = false;
  bool autoHeight = false;
  std::string stringKey;

 protected:
  virtual void UpdateRectSize() = 0;
  virtual void DisplayText();

  std::string FormattedText() const;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnLateUpdate() override;
  void ReadKey();

  std::string textbase;  // before formatting
  std::optional<std::vector<FormatArgument>> localargs;
};

}  // namespace Quorvel::Localization
