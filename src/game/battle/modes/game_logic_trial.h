#pragma once

#include "game/battle/modes/game_logic_level.h"

namespace Varrow {

// Plays one of a chapter's trials; its result moves that chapter's trial states on.
class GameLogic_Trial final : public GameLogic_Level {
 public:
  GameLogic_Trial(int chapterIndex, int trialIndex) : chapterIndex(chapterIndex), trialIndex(trialIndex) {}

  void ComputeResults() override;

  const int chapterIndex;
  const int trialIndex;

 private:
  int LevelNumber() const override;
  int ChapterIndex() const override { return chapterIndex; }
  void SetupLevel() override;
  const Model::ReviveConfig& ReviveRules() const override;
  int MaxRevives() const override;
  std::string AnalyticsLevel() const override;
  void OpenMenus() override;
};

}  // namespace Varrow
