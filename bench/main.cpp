#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <numeric>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "bare_world.h"
#include "crowd_battle.h"
#include "desktop/command_line.h"
#include "desktop/home.h"
#include "desktop/launch.h"
#include "driver/temporary_home.h"
#include "engine/platform/files.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/damage_notify_system.h"
#include "support/allocations.h"
#include "weapon_damage.h"

using namespace Varrow;

namespace {

constexpr int kBootFrames = 5 * 60;
constexpr int kSmallCrowd = 2000;
constexpr int kLargeCrowd = 10000;
constexpr int kGems = 2000;
constexpr std::array<std::string_view, 6> kEvolvedWeapons{"kunai",       "arrow", "boomerang",
                                                          "thunderbolt", "blade", "rocket"};

// Of the whole process since its start. Unlike the wall clock, it hardly feels what else the machine is doing.
double ProcessorMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void Print(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

struct Frames {
  double meanMs = 0;
  double medianMs = 0;
  double p99Ms = 0;
};

Frames MeasureFrames(CrowdBattle& battle, const std::string& crowd, int warmFrames, int measuredSeconds) {
  for (int i = 0; i < warmFrames; ++i) battle.RunFrame();
  const int count = measuredSeconds * 60;
  std::vector<double> frameMs;
  Graphics::Stats most;
  for (int i = 0; i < count; ++i) {
    const double start = ProcessorMs();
    battle.RunFrame();
    frameMs.push_back(ProcessorMs() - start);
    most.drawCalls = std::max(most.drawCalls, Graphics::LastFrame().drawCalls);
    most.renderers = std::max(most.renderers, Graphics::LastFrame().renderers);
  }
  std::ranges::sort(frameMs);
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);

  const Frames frames{std::reduce(frameMs.begin(), frameMs.end()) / count, frameMs[count / 2],
                      frameMs[count * 99 / 100]};
  const auto print = [&](std::string_view name, double value) { Print(fmt::format("{}_{}", name, crowd), value); };
  print("mean_frame_ms", frames.meanMs);
  print("median_frame_ms", frames.medianMs);
  print("p99_frame_ms", frames.p99Ms);
  print("p99_over_median_frame", frames.p99Ms / frames.medianMs);
  print("draw_calls", most.drawCalls);
  print("renderers_in_view", most.renderers);
  print("peak_memory_mb", static_cast<double>(usage.ru_maxrss) / 1024);
  return frames;
}

// Goes the way of a weapon's hit, through the player's abilities, and is too weak to kill.
class Pinprick final : public IAttacker {
 public:
  EntityType Type() const override { return EntityType::Player; }
  EntityAttribute Attribute() const override { return EntityAttribute::Kunai; }
  Vec3 Position() const override { return GameInfo::Player().presenter->Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override {
    MessageData::AttackData hit = GameInfo::Player().logic->CalculateAttackData(*this, receiver);
    hit.attackValue = 1;
    hit.force = {100, 0};
    return hit;
  }
};

// Every enemy is hit in two rounds. The first fills the pool of numbers, and the second counts.
void MeasureHits(CrowdBattle& battle) {
  Pinprick weapon;
  int hits = 0;
  IDamageNotifySystem& notifications = *GameInfo::logic->TryGetSystem<IDamageNotifySystem>();
  notifications.Register(&weapon, [&](MessageData::AttackData&) { ++hits; });
  size_t allocations = 0;
  for (const int attacksOnEach : {2, 1}) {
    hits = 0;
    allocations = CountAllocations([&] {
      for (const Ref<EnemyPresenterBase>& enemy : GameInfo::enemies) {
        if (enemy->HpLeft() <= 2) continue;  // a kill may have to clone a gem
        for (int i = 0; i < attacksOnEach; ++i) GameInfo::logic->Attack(weapon, *enemy);
      }
    });
    for (int i = 0; i < 60; ++i) battle.RunFrame();
  }
  notifications.UnRegister(&weapon);
  Print("allocations_per_hit", static_cast<double>(allocations) / hits);
}

// For a profile: one crowd alone, warmed as above, then so many frames, which are all that a profiler that heeds the
// start and stop requests counts.
void MeasureCrowdAlone(int enemies, int frames) {
  CrowdBattle battle(enemies, kGems, kEvolvedWeapons);
  for (int i = 0; i < 5 * 60; ++i) battle.RunFrame();
  CALLGRIND_START_INSTRUMENTATION;
  const double start = ProcessorMs();
  for (int i = 0; i < frames; ++i) battle.RunFrame();
  const double spent = ProcessorMs() - start;
  CALLGRIND_STOP_INSTRUMENTATION;
  Print(fmt::format("ms_per_second_{}", enemies), spent / frames * 60);
}

std::function<bool(const std::string&)> Count(int& into) {
  return [&into](const std::string& value) {
    into = std::atoi(value.c_str());
    return into > 0;
  };
}

}  // namespace

int main(int argc, char** argv) {
  return Launch::Guard("varrow-bench", [&] {
    int crowdAlone = 0;
    int bareAlone = 0;
    int frames = 60;
    const auto options = ParseCommandLine(
        argc, argv, "varrow-bench", "Measures battles. docs/performance.md explains the figures.",
        {{"--crowd", "ENEMIES", "a number of enemies, whose battle alone is played: --frames frames after 5 s",
          Count(crowdAlone)},
         {"--bare", "DISCS", "a number of discs, whose bare world alone is stepped: 5 s after 1 s", Count(bareAlone)},
         {"--frames", "COUNT", "a number of frames that --crowd measures (60 unless given)", Count(frames)}});
    if (!options) return EXIT_SUCCESS;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    Random::Seed(1);
    Time::SetRealClock(Time::UnscaledNow);
    Files::SetWriteMode(Files::WriteMode::Immediate);
    Display::SetWindowSize(540, 960);
    Launch::RegisterTypes();
    Launch::MountAssets(*options);
    const TemporaryHome temporary;
    const Home home(temporary.folder, 1);
    Launch::InstallServices(home, std::nullopt);
    Boot::Start(options->scene);
    Application::RunFrame(1.0 / 60);
    Graphics::DrawFrameDry();
    Print("first_frame_ms", ProcessorMs());
    for (int i = 0; i < kBootFrames; ++i) Application::RunFrame(1.0 / 60);
    if (crowdAlone > 0) {
      MeasureCrowdAlone(crowdAlone, frames);
      return EXIT_SUCCESS;
    }
    if (bareAlone > 0) {
      CALLGRIND_START_INSTRUMENTATION;
      Print(fmt::format("bare_physics_ms_per_second_{}", bareAlone), BarePhysicsMsPerSecond(bareAlone, 1, 5));
      return EXIT_SUCCESS;
    }

    // A simulated second is 60 frames. The large crowd is measured for a short while only: its frames are slow.
    double smallCost = 0;
    {
      CrowdBattle battle(kSmallCrowd, kGems, kEvolvedWeapons);
      smallCost = 60 * MeasureFrames(battle, std::to_string(kSmallCrowd), 5 * 60, 20).meanMs;
      MeasureHits(battle);
    }
    double largeCost = 0;
    {
      CrowdBattle battle(kLargeCrowd, kGems, kEvolvedWeapons);
      largeCost = 60 * MeasureFrames(battle, std::to_string(kLargeCrowd), 30, 1).meanMs;
    }
    // The same two crowds once they have closed in, when each enemy is pressed by all its neighbours.
    std::array<double, 2> closedInCost{};
    for (size_t i = 0; const int enemies : {kSmallCrowd, kLargeCrowd}) {
      CrowdBattle battle(enemies, kGems, kEvolvedWeapons, kClosedInSpread);
      closedInCost[i++] = 60 * MeasureFrames(battle, fmt::format("closed_in_{}", enemies), 60, 1).meanMs;
    }
    const double bareSmall = BarePhysicsMsPerSecond(kSmallCrowd, 1, 20);
    const double bareLarge = BarePhysicsMsPerSecond(kLargeCrowd, 0.5f, 1);
    Print(fmt::format("ms_per_second_{}", kSmallCrowd), smallCost);
    Print(fmt::format("ms_per_second_{}", kLargeCrowd), largeCost);
    Print(fmt::format("bare_physics_ms_per_second_{}", kSmallCrowd), bareSmall);
    Print(fmt::format("bare_physics_ms_per_second_{}", kLargeCrowd), bareLarge);
    Print(fmt::format("game_over_bare_physics_{}", kSmallCrowd), smallCost / bareSmall);
    Print(fmt::format("growth_{}_to_{}", kSmallCrowd, kLargeCrowd), largeCost / smallCost);
    Print(fmt::format("bare_physics_growth_{}_to_{}", kSmallCrowd, kLargeCrowd), bareLarge / bareSmall);
    Print(fmt::format("growth_closed_in_{}_to_{}", kSmallCrowd, kLargeCrowd), closedInCost[1] / closedInCost[0]);
    Print(fmt::format("bare_physics_growth_closed_in_{}_to_{}", kSmallCrowd, kLargeCrowd),
          BarePhysicsMsPerSecond(kLargeCrowd, 1, 1, kClosedInSpread) /
              BarePhysicsMsPerSecond(kSmallCrowd, 1, 1, kClosedInSpread));
    MeasureWeaponDamage();
    return EXIT_SUCCESS;
  });
}
