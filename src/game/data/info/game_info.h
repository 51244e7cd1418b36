#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/data/game_mode.h"
#include "game/data/info/boss.h"
#include "game/data/info/level.h"
#include "game/data/info/player_info.h"
#include "game/data/info/reward.h"

namespace Varrow {

class Diamond;
class EnemyPresenterBase;
class GameLogic;
class RewardInfo;

enum class GameFinishState {
  None = 0,
  Pause = 1,  // left through the pause popup
  Win = 2,
  Lose = 3
};

// The one running battle. It stays as it ended, for the result and the menus to read, until the next Reset.
// The references name objects that are never destroyed, so that no battle is torn down at exit.
namespace GameInfo {

// Right before the new controller's StartGame.
void Reset(GameMode playMode, Shared<GameLogic> playLogic);

Info::PlayerInfo& Player();  // the local one; throws before the first Reset
bool IsLocal(const Info::PlayerInfo& player);
float Progress();  // the share of the level's duration survived
// The survive time as a record keeps it and the result shows it: whole seconds, halves to even.
int SurvivedSeconds();
int RandomSeed();  // of every battle of this run: the frame count when it was first needed

inline GameMode mode = GameMode::Campaign;
extern Info::Level& level;
extern Shared<GameLogic>& logic;
extern std::vector<Shared<Info::PlayerInfo>>& players;

inline bool rewardClaimed = false;  // while it is false, the main menu grants `rewardInfos`
extern std::vector<Shared<RewardInfo>>& rewardInfos;
extern Shared<Info::Reward>& reward;  // none in a trial until it is won

extern std::vector<Shared<BalanceKit::WaveBalanceModel>>& waves;
extern Info::Boss& boss;
// Hits and pickups change both lists: walk them by index, and read the size anew.
extern std::vector<Ref<EnemyPresenterBase>>& enemies;
extern std::vector<Ref<Diamond>>& diamonds;

inline bool gamePaused = false;            // the pause popup is open
inline bool loadFromProfile = false;       // set between Reset and StartGame to resume the saved battle
inline bool playerIsProgressing = true;    // false while the first battle waits for the joystick
inline bool surviveTimeIsPaused = false;   // during a boss fight
inline float surviveTimer = 0;             // seconds
inline bool newLevelMustUnlocked = false;  // this win opened a new chapter
inline bool newRecord = false;             // this loss raised the head chapter's record time
inline GameFinishState finishState = GameFinishState::None;

}  // namespace GameInfo
}  // namespace Varrow
