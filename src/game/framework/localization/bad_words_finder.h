#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Quorvel {

// Finds forbidden words, whatever their case, also with letters repeated or with blanks, signs and digits between them.
// There is one list for the whole game: the last one loaded.
class BadWordsFinder final : public Component {
 public:
  static void Initialize(const std::vector<std::string>& words);
  static void AddBadWord(std::string_view word);
  static bool HasBadWord(std::string_view text);
  static std::string Censore(std::string_view text, std::string_view replaceWith);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Shared<TextAsset> badWords;  // one to a line
};

}  // namespace Quorvel
