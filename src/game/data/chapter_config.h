#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/data/environment_type.h"

class Sprite;

namespace Varrow {

class SupplyDefinition;

// Narrows what level-ups offer: each campaign battle draws one of the slots.
struct SupplyChoicePool {
  struct SupplyDefinitionSlot {
    void Describe(Fields& fields);

    std::vector<Shared<SupplyDefinition>> supplies;
  };

  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  bool enable = false;
  std::vector<SupplyDefinitionSlot> slots;
};

// How a chapter looks. Its file id is the chapter's index; its waves and rewards are in the balance tables.
class ChapterConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  std::string chapterName = "1.Chapter A";
  std::string chapterDescription;
  Shared<Sprite> chapterIcon;
  Shared<Sprite> trialChapterIcon;
  EnvironmentType environmentType = EnvironmentType::Open;
  SupplyChoicePool supplyPool;
};

}  // namespace Varrow
