/*
 * Boots the game in a temporary home with a fixed seed and prints its figures as lines of a name
 * and a value. For a crowd, WarmUp waits until it has settled, then MeasureCrowd takes turns
 * between a metered second of battle and a replay of the physics steps recorded in it, and
 * PrintCrowd turns the sums into means and ratios. The saved late battles are timed frame by
 * frame, and hits are measured by their allocations. All of it shares one process and one global
 * game state, so each battle has to end before the next begins.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>

#include "crowd_battle.h"
#include "desktop/command_line.h"
#include "desktop/home.h"
#include "desktop/launch.h"
#include "driver/temporary_home.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/physics/step_recording.h"
#include "engine/platform/files.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"
#include "game/battle/arena/spawn_points.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/damage_notify_system.h"
#include "late_battles.h"
#include "meter.h"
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
constexpr float kStill = 0.02f;
constexpr int kLeastWarmSeconds = 10;
constexpr int kMostWarmSeconds = 60;
constexpr std::string_view kLateBattles[] = {"dune_highway_late.json", "frost_depot_late.json"};

// Of the whole process since its start.
double ProcessMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Four significant digits: 1234.56 comes out as 1235, and 123456 as 1.235e+05.
void Print(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

// Sorts its own copy, so the caller's frames stay in order. `percent` must be below 100, or the
// index would run past the end. Of 60 values, 50 picks index 30 and 99 picks index 59, the
// largest.
double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() * percent / 100];
}

// A crowd measured second by second: a second of the battle, then the same second stepped by the physics library alone.
struct Crowd {
  Meter::Reading game{0, 0};  // added over the seconds
  Meter::Reading bare{0, 0};
  // Less than `seconds`, because the first step of each replay is not counted.
  double bareSeconds = 0;  // simulated
  double contacts = 0;     // a step, added over the seconds
  double bareContacts = 0;
  double distance = 0;  // added over the seconds
  double bareDistance = 0;
  double alive = 0;
  std::vector<double> frameMs;
  Graphics::Stats most;
  int warmSeconds = 0;
  int seconds = 0;

  // The game's sums are divided by whole seconds and the bare ones by the time that their counted
  // steps cover. Both are then per simulated second, and their ratio compares like with like.
  double MsPerSecond() const { return game.ms / seconds; }
  double BareMsPerSecond() const { return bare.ms / bareSeconds; }
  double InstructionsPerSecond() const { return game.instructions / seconds; }
  double BareInstructionsPerSecond() const { return bare.instructions / bareSeconds; }
};

// Until the crowd has stopped growing and closing in: over the last simulated second it has grown, and its median
// distance from the player fallen, by less than `kStill`.
int WarmUp(CrowdBattle& battle) {
  float distanceBefore = 1e9f;
  int aliveBefore = 0;
  for (int second = 1; second <= kMostWarmSeconds; ++second) {
    for (int i = 0; i < 60; ++i) {
      battle.Steer();
      battle.RunFrame();
    }
    const float distance = battle.MedianDistance();
    const int alive = battle.Alive();
    // With a median distance of 10 and 1000 alive a second ago, the crowd is settled if the
    // distance is now over 9.8 and fewer than 1020 live. Both must hold: a crowd may be full and
    // still be closing in.
    if (second >= kLeastWarmSeconds && distance > distanceBefore * (1 - kStill) &&
        static_cast<float>(alive) < static_cast<float>(aliveBefore) * (1 + kStill))
      return second;
    distanceBefore = distance;
    aliveBefore = alive;
  }
  // Not settled within the limit; the caller measures it all the same, and the printed
  // `warm_seconds` shows the limit.
  return kMostWarmSeconds;
}

bool IsPlayer(const Shape& shape) { return shape.GetNode()->IsWithin(*GameInfo::Player().presenter->GetNode()); }

// What the physics library's own work on the second just taken costs, stepped again alone.
struct Bare {
  Meter::Reading reading;  // of all the steps but the first, in which every contact is found afresh
  int steps = 0;           // counted
  double contactsPerStep = 0;
  float medianDistance = 0;
};

Bare StepBare(const StepRecording& recording) {
  StepRecording::Replay replay = recording.StepAgain();
  Bare bare;
  // This first step stays outside the meter. If there was none to take, the result keeps its zeros
  // and adds nothing to the sums.
  if (!replay.Step()) return bare;
  Meter meter;
  meter.Begin();
  // The condition does the work: each call takes one recorded step, until none is left.
  while (replay.Step()) {
  }
  // Closed before the replay is asked for its contacts and distances, so that working those out is
  // not counted as physics.
  bare.reading = meter.End("bare");
  // Without the untimed first one: of 50 steps, 49 count.
  bare.steps = replay.Stepped() - 1;
  bare.contactsPerStep = replay.ContactsPerStep();
  bare.medianDistance = replay.MedianDistance();
  return bare;
}

Crowd MeasureCrowd(CrowdBattle& battle, int enemies, int seconds) {
  Crowd crowd;
  crowd.warmSeconds = WarmUp(battle);
  // Only now, since under callgrind instrumented code runs far slower and the warm-up is not
  // measured anyway.
  Meter::Instrument();
  StepRecording recording(IsPlayer, [] { return Vec2(PlayerPosition()); });
  const std::string name = std::to_string(enemies);
  for (int second = 0; second < seconds; ++second) {
    // Each replay then covers just its own second, and the recording does not grow with the length
    // of the run.
    recording.Clear();
    Physics::WatchSteps([&recording] {
      const Meter::Leave leave;  // the recording is the bench's work, not the game's
      recording.Take();
    });
    Meter meter;
    meter.Begin();
    for (int i = 0; i < 60; ++i) {
      {
        // The inner block ends this object before the frame begins; otherwise the frame would be
        // left out along with the steering.
        const Meter::Leave leave;
        battle.Steer();
      }
      const double start = Meter::ThreadMs();
      // The step watcher works inside RunFrame, so the frame's span includes its time. The growth
      // of the left-out total is taken off again: 9 ms passed, 2 of them recording, makes a frame
      // of 7.
      const double left = Meter::LeftMs();
      battle.RunFrame();
      crowd.frameMs.push_back(Meter::ThreadMs() - start - (Meter::LeftMs() - left));
      // Read right after the frame, while the last one drawn is still this battle's. The two peaks
      // may come from different frames.
      crowd.most.drawCalls = std::max(crowd.most.drawCalls, Graphics::LastFrame().drawCalls);
      crowd.most.renderers = std::max(crowd.most.renderers, Graphics::LastFrame().renderers);
    }
    const Meter::Reading game = meter.End("game " + name);
    // Off before the replay, so that nothing can be added to the recording while it is read.
    Physics::WatchSteps({});
    const Bare bare = StepBare(recording);

    crowd.game.ms += game.ms;
    crowd.game.instructions += game.instructions;
    crowd.bare.ms += bare.reading.ms;
    crowd.bare.instructions += bare.reading.instructions;
    crowd.bareSeconds += bare.steps * Time::kPhysicsStep;
    crowd.contacts += recording.ContactsPerStep();
    crowd.bareContacts += bare.contactsPerStep;
    crowd.distance += recording.MedianDistance();
    crowd.bareDistance += bare.medianDistance;
    // A sample at the end of each second, not a mean over its frames.
    crowd.alive += battle.Alive();
    ++crowd.seconds;
  }
  return crowd;
}

void PrintCrowd(const Crowd& crowd, int enemies) {
  // The crowd's size goes into the name, so that both crowds can be printed in one run, as in
  // `ms_per_second_2000`.
  const auto print = [&](std::string_view name, double value) { Print(fmt::format("{}_{}", name, enemies), value); };
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  const double median = Percentile(crowd.frameMs, 50);
  const double p99 = Percentile(crowd.frameMs, 99);
  print("warm_seconds", crowd.warmSeconds);
  print("enemies_alive", crowd.alive / crowd.seconds);
  print("median_distance", crowd.distance / crowd.seconds);
  print("bare_median_distance", crowd.bareDistance / crowd.seconds);
  print("contacts_per_step", crowd.contacts / crowd.seconds);
  print("bare_contacts_per_step", crowd.bareContacts / crowd.seconds);
  // 1000 would mean that the thread needs a whole second for each second of battle.
  print("ms_per_second", crowd.MsPerSecond());
  print("bare_physics_ms_per_second", crowd.BareMsPerSecond());
  // How many times the cost of the physics library alone the battle takes: 300 ms against 100
  // gives 3.
  print("game_over_bare_physics", crowd.MsPerSecond() / crowd.BareMsPerSecond());
  // Left out where instructions cannot be counted, as a ratio of them would mean nothing.
  if (Meter::Counts()) {
    print("instructions_per_second", crowd.InstructionsPerSecond());
    print("bare_physics_instructions_per_second", crowd.BareInstructionsPerSecond());
    print("game_over_bare_physics_instructions", crowd.InstructionsPerSecond() / crowd.BareInstructionsPerSecond());
  }
  print("mean_frame_ms", std::reduce(crowd.frameMs.begin(), crowd.frameMs.end()) / crowd.frameMs.size());
  print("median_frame_ms", median);
  print("p99_frame_ms", p99);
  print("p99_over_median_frame", p99 / median);
  print("draw_calls", crowd.most.drawCalls);
  print("renderers_in_view", crowd.most.renderers);
  // Linux gives this in kilobytes, as the peak of the whole process so far. A later crowd's figure
  // therefore cannot be lower than an earlier one's.
  print("peak_memory_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

// Goes the way of a weapon's hit, through the player's abilities, and is too weak to kill.
class Pinprick final : public IAttacker {
 public:
  EntityType Type() const override { return EntityType::Player; }
  EntityAttribute Attribute() const override { return EntityAttribute::Kunai; }
  Vec3 Position() const override { return GameInfo::Player().presenter->Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override {
    // The full calculation runs, so its allocations are counted, and only then is the damage
    // replaced by 1.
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
  // The count comes from the notification, so an attack that raises none does not count as a hit.
  // The handler refers to locals, which is why it is unregistered before they go.
  notifications.Register(&weapon, [&](MessageData::AttackData&) { ++hits; });
  size_t allocations = 0;
  // The first round makes twice the hits, so the pool ends up with more than the second should
  // need. Both counts start anew each round, and only the last one's are printed.
  for (const int attacksOnEach : {2, 1}) {
    hits = 0;
    allocations = CountAllocations([&] {
      for (const Ref<EnemyPresenterBase>& enemy : GameInfo::enemies) {
        // Two hits of 1 leave an enemy with 3 points alive.
        if (enemy->HpLeft() <= 2) continue;  // a kill may have to clone a gem
        for (int i = 0; i < attacksOnEach; ++i) GameInfo::logic->Attack(weapon, *enemy);
      }
    });
    // A second of battle between the rounds gives the numbers on show time to finish before the
    // next hits need them.
    for (int i = 0; i < 60; ++i) {
      battle.Steer();
      battle.RunFrame();
    }
  }
  notifications.UnRegister(&weapon);
  Print("allocations_per_hit", static_cast<double>(allocations) / hits);
}

void MeasureLateBattles(const std::filesystem::path& folder, bool paced) {
  std::vector<double> all;
  std::vector<double> plain;
  for (const std::string_view file : kLateBattles) {
    const LateBattle battle = PlayLateBattle(folder / file, paced);
    // The file's name up to its first dot, as in `dune_highway_late`.
    const std::string name(file.substr(0, file.find('.')));
    Print(fmt::format("late_battle_frames_{}", name), static_cast<double>(battle.frameMs.size()));
    Print(fmt::format("late_battle_most_enemies_{}", name), battle.mostEnemies);
    Print(fmt::format("late_battle_won_{}", name), battle.won);
    // There is always a frame to take the maximum of, because PlayLateBattle runs the first one
    // unconditionally. The plain frames have no such promise, hence the test for them at the end.
    Print(fmt::format("late_battle_frame_max_ms_{}", name), std::ranges::max(battle.frameMs));
    // The battles are pooled frame by frame, so a longer one weighs more in the percentiles below.
    all.insert(all.end(), battle.frameMs.begin(), battle.frameMs.end());
    plain.insert(plain.end(), battle.plainMs.begin(), battle.plainMs.end());
  }
  Print("late_battle_frame_median_ms", Percentile(all, 50));
  Print("late_battle_frame_p99_ms", Percentile(all, 99));
  // The frames that neither open, show nor close a popup: the crowd's.
  Print("late_battle_plain_frame_p99_ms", Percentile(plain, 99));
  Print("late_battle_plain_frame_max_ms", plain.empty() ? 0 : std::ranges::max(plain));
}

// Makes a check that also stores the number. Text that is no number reads as 0 and fails like a
// zero or a negative. The check keeps a reference, so the variable must outlive the parsing.
std::function<bool(const std::string&)> Count(int& into) {
  return [&into](const std::string& value) {
    into = std::atoi(value.c_str());
    return into > 0;
  };
}

}  // namespace

int main(int argc, char** argv) {
  return Launch::Guard("varrow-bench", [&] {
    // Zero stands for an option not given, which works because Count turns zero down.
    int crowdAlone = 0;
    int seconds = 1;
    bool lateAlone = false;
    bool paced = false;
    const auto options = ParseCommandLine(
        argc, argv, "varrow-bench", "Measures battles. docs/performance.md explains the figures.",
        {{"--crowd", "ENEMIES", "a number of enemies, whose battle alone is measured, --seconds seconds once warm",
          Count(crowdAlone)},
         {"--seconds", "COUNT", "a number of simulated seconds that --crowd measures (1 unless given)", Count(seconds)},
         {"--late", "", "only the late battles",
          [&](const std::string&) {
            lateAlone = true;
            return true;
          }},
         {"--paced", "", "the late battles' frames take at least 1/60 s of the wall clock each",
          [&](const std::string&) {
            paced = true;
            return true;
          }}});
    if (!options) return EXIT_SUCCESS;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    // Before the game is booted, so that its draws from this generator repeat from run to run.
    Random::Seed(1);
    Time::SetRealClock(Time::UnscaledNow);
    Files::SetWriteMode(Files::WriteMode::Immediate);
    Display::SetWindowSize(540, 960);
    Launch::RegisterTypes();
    Launch::MountAssets(*options);
    // Declared before the home that uses its folder, so it is destroyed after it.
    const TemporaryHome temporary;
    const Home home(temporary.folder, 1);
    Launch::InstallServices(home, std::nullopt);
    Boot::Start(options->scene);
    Application::RunFrame(1.0 / 60);
    Graphics::DrawFrameDry();
    // Counted from the start of the process, so loading, mounting and booting are all in it.
    Print("first_frame_ms", ProcessMs());
    // Five seconds for the opening scene to come to rest, advanced but not drawn.
    for (int i = 0; i < kBootFrames; ++i) Application::RunFrame(1.0 / 60);
    // Looked at before `lateAlone`, so with both options given only the crowd is measured.
    if (crowdAlone > 0) {
      CrowdBattle battle(crowdAlone, kGems, kEvolvedWeapons);
      PrintCrowd(MeasureCrowd(battle, crowdAlone, seconds), crowdAlone);
      return EXIT_SUCCESS;
    }
    if (lateAlone) {
      MeasureLateBattles(VARROW_LATE_PROFILES, paced);
      return EXIT_SUCCESS;
    }

    // Outside the block, because the growth figures need it after its battle is gone. The block's
    // end destroys the battle, which must happen before the larger one resets the same global
    // state.
    Crowd small;
    {
      CrowdBattle battle(kSmallCrowd, kGems, kEvolvedWeapons);
      small = MeasureCrowd(battle, kSmallCrowd, 20);
      PrintCrowd(small, kSmallCrowd);
      // After the crowd's figures, so that the hits and their extra frames cannot disturb them.
      MeasureHits(battle);
    }
    Crowd large;
    {
      CrowdBattle battle(kLargeCrowd, kGems, kEvolvedWeapons);
      // Two seconds make 120 frames, so the 99th percentile is index 118, the second slowest; the
      // small crowd's 1200 frames give a steadier one.
      large = MeasureCrowd(battle, kLargeCrowd, 2);
      PrintCrowd(large, kLargeCrowd);
    }
    // The large crowd has five times the enemies: 5 means a cost in proportion to them, and more
    // means that it grows faster than the crowd.
    Print(fmt::format("growth_{}_to_{}", kSmallCrowd, kLargeCrowd), large.MsPerSecond() / small.MsPerSecond());
    Print(fmt::format("bare_physics_growth_{}_to_{}", kSmallCrowd, kLargeCrowd),
          large.BareMsPerSecond() / small.BareMsPerSecond());
    if (Meter::Counts()) {
      Print(fmt::format("growth_instructions_{}_to_{}", kSmallCrowd, kLargeCrowd),
            large.InstructionsPerSecond() / small.InstructionsPerSecond());
    }
    MeasureLateBattles(VARROW_LATE_PROFILES, paced);
    MeasureWeaponDamage();
    return EXIT_SUCCESS;
  });
}
