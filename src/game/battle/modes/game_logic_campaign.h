#pragma once

#include "game/battle/modes/game_logic_level.h"

namespace Varrow {

// Plays the selected chapter; its result moves the campaign on.
class GameLogic_Campaign final : public GameLogic_Level {
 public:
  void ComputeResults() override;

 private:
  int LevelNumber() const override;
  int ChapterIndex() const override;
  void SetupLevel() override;
  void PlaceStartPickups() override;
  void DropBossRewards(Vec3 position) override;
  const Model::ReviveConfig& ReviveRules() const override;
  int MaxRevives() const override;
  std::string AnalyticsLevel() const override;
  void OpenMenus() override;
};

}  // namespace Varrow
