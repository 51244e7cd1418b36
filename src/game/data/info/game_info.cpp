/*
 * Holds the state of the running battle as globals that the rest of the game reads directly. Reset
 * returns them to their starting values and installs the new mode and controller, after which
 * Player has an entry to return.
 */
#include "game/data/info/game_info.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Varrow::GameInfo {
namespace {

constexpr size_t kEnemyCapacity = 10000;
constexpr size_t kDiamondCapacity = 1000;

template <class T>
T& Lasting() {
  return *new T;
}

}  // namespace

Info::Level& level = Lasting<Info::Level>();
Shared<GameLogic>& logic = Lasting<Shared<GameLogic>>();
std::vector<Shared<Info::PlayerInfo>>& players = Lasting<std::vector<Shared<Info::PlayerInfo>>>();
std::vector<Shared<RewardInfo>>& rewardInfos = Lasting<std::vector<Shared<RewardInfo>>>();
Shared<Info::Reward>& reward = *new Shared<Info::Reward>(MakeShared<Info::Reward>());
std::vector<Shared<BalanceKit::WaveBalanceModel>>& waves = Lasting<std::vector<Shared<BalanceKit::WaveBalanceModel>>>();
Info::Boss& boss = Lasting<Info::Boss>();
std::vector<Ref<EnemyPresenterBase>>& enemies = Lasting<std::vector<Ref<EnemyPresenterBase>>>();
std::vector<Ref<Diamond>>& diamonds = Lasting<std::vector<Ref<Diamond>>>();

void Reset(GameMode playMode, Shared<GameLogic> playLogic) {
  waves.clear();
  enemies.clear();
  // Reserving up front keeps the list from reallocating until it outgrows this capacity.
  enemies.reserve(kEnemyCapacity);
  diamonds.clear();
  diamonds.reserve(kDiamondCapacity);

  mode = playMode;
  logic = std::move(playLogic);
  level = {};
  players = {MakeShared<Info::PlayerInfo>()};
  reward = MakeShared<Info::Reward>();
  rewardInfos.clear();
  rewardClaimed = false;
  boss = {};

  // These plain flags belong to no struct that is replaced as a whole, so each is reset by hand.
  // One left out would carry its value into the next battle.
  newLevelMustUnlocked = false;
  newRecord = false;
  gamePaused = false;
  loadFromProfile = false;
  surviveTimeIsPaused = false;
  playerIsProgressing = true;
  surviveTimer = 0;
  finishState = GameFinishState::None;
}

Info::PlayerInfo& Player() { return *players.at(0); }

// Compares addresses, so a copy of the local player's info does not count as local.
bool IsLocal(const Info::PlayerInfo& player) { return !players.empty() && players.front().get() == &player; }

// Reset leaves the duration at 0, so this is meaningful only once the level has been filled in.
float Progress() { return surviveTimer / static_cast<float>(level.duration); }

int SurvivedSeconds() { return Math::RoundToInt(surviveTimer); }

int RandomSeed() {
  static const int seed = Time::FrameCount();
  return seed;
}

}  // namespace Varrow::GameInfo
