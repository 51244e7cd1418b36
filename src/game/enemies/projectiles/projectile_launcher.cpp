/*
 * Fires shots from a point over a set time, as a steady stream along a moving angle and as timed
 * fans. Setup gives the attack and arms it, Launch resets the clocks, and OnUpdate then advances
 * the launch and lets out the shots whose delay is over. Both streams pass through Announce, which
 * warns listeners, and Emit, which takes shots from the pool. A null burst stands for a shot of
 * the stream. Shots in flight are listed until they end, so that they can be removed together.
 */
#include "game/enemies/projectiles/projectile_launcher.h"

#include <algorithm>
#include <utility>

#include "game/data/info/game_info.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/ext/random_ex.h"

namespace Varrow {

namespace {

// A delay no longer than this is treated as none, and the shot leaves within the same call.
constexpr float kShortestEmitDelay = 0.0001f;

}  // namespace

void Burst::Describe(Fields& fields) {
  fields("time", time).AtLeast(0);
  fields("count", count);
  fields("cycles", cycles).AtLeast(0);
  fields("interval", interval).AtLeast(0);
}

void ProjectileLauncher::Describe(Fields& fields) {
  fields("launchPoint", launchPoint);
  fields("projectileTemplate", projectileTemplate).Required();
  fields("duration", duration).Positive();
  fields("startDelay", startDelay).AtLeast(0);
  fields("startLifeTime", startLifeTime).Positive();
  fields("startSpeed", startSpeed);
  fields("emitDelay", emitDelay).AtLeast(0);
  fields("removeCreatedProjectilesOnDestroy", removeCreatedProjectilesOnDestroy);
  fields("rateOverTime", rateOverTime);
  fields("bursts", bursts);
  fields("arc", arc);
  fields("arcOffset", arcOffset);
  fields("arcMode", arcMode);
  fields("arcSpeed", arcSpeed);
  fields("shooringSound", shooringSound);
  fields("destroyAtEnd", destroyAtEnd);
}

void ProjectileLauncher::Check(Problems& problems) const {
  for (const Burst& burst : bursts) {
    // A burst fires one fan more than `cycles`: with time 1, cycles 2 and interval 0.5 the fans
    // come at about 1, 1.5 and 2, so the duration must be above 2.
    const float last = burst.time + static_cast<float>(burst.cycles) * burst.interval;
    problems.Require(last < duration, "a burst's last fan, at {} s, comes after the launch has ended", last);
  }
  problems.Require(!destroyAtEnd || !removeCreatedProjectilesOnDestroy || duration > startLifeTime,
                   "its shots would vanish with it in mid-flight");
}

void ProjectileLauncher::OnCreate() {
  SetEnabled(false);
  if (!launchPoint) launchPoint = GetNode();
  // AdvanceBursts walks the list with a single index and so needs it in order of time. Sorting
  // happens before a launch because waiting shots point into this vector.
  std::ranges::stable_sort(bursts, {}, &Burst::time);
  random = RandomGenerator(GameInfo::RandomSeed());
}

void ProjectileLauncher::Setup(float attack) {
  projectileAtk = attack;
  isActive = true;
}

void ProjectileLauncher::Launch(Vec3 towards) {
  direction = towards;
  timer = startDelayTimer = arcTimer = 0;
  // Starts with the interval already full, so that the first shot leaves as soon as the start
  // delay is over.
  emitTimer = EmitInterval();
  startedBursts = 0;
  launching = true;
  SetEnabled(true);
  Quorvel::Audio::AudioPlayer::Play(shooringSound);
  OnStartLaunch.Raise();
}

// Drops the shots still waiting and holds the launch where it is. `launching` stays set, so a
// later Setup lets it run on, while Launch starts it over.
void ProjectileLauncher::Stop() {
  waiting.clear();
  isActive = false;
}

void ProjectileLauncher::Abandon() {
  launching = false;
  SetEnabled(false);
}

void ProjectileLauncher::OnUpdate() {
  if (launching && isActive) Advance(Time::Delta());
  while (!waiting.empty() && waiting.front().due <= Time::Now()) {
    const Burst* burst = waiting.front().burst;
    // Taken off the list before it is fired, since listeners to OnEmit may change the list, as
    // Stop does.
    waiting.erase(waiting.begin());
    Emit(burst);
  }
  // Delayed shots can outlast the launch, so updates go on until the last of them is out.
  if (!launching && waiting.empty()) SetEnabled(false);
}

void ProjectileLauncher::Advance(float delta) {
  startDelayTimer += delta;
  // `timer` stands still until here, so the duration and the burst times count from the end of the
  // delay.
  if (startDelayTimer < startDelay) return;

  if (rateOverTime > 0) {
    emitTimer += delta;
    if (emitTimer > EmitInterval()) {
      emitTimer = 0;
      Announce(nullptr);
    }
  }
  AdvanceBursts(delta);
  UpdateArc(delta);

  timer += delta;
  if (timer <= duration) return;
  launching = false;
  OnEndLaunch.Raise();
  if (destroyAtEnd) GetNode()->Destroy();
}

void ProjectileLauncher::AdvanceBursts(float delta) {
  // Starts at most one burst a frame; a second one with the same time follows on the next.
  if (startedBursts < bursts.size() && timer >= bursts[startedBursts].time) {
    Burst& next = bursts[startedBursts++];
    next.cyclesCounter = 0;
    // A full interval makes the first fan fire in this same frame.
    next.timer = next.interval;
  }
  for (size_t i = 0; i < startedBursts; ++i) {
    Burst& burst = bursts[i];
    burst.timer += delta;
    // The counter goes up with each fan and stops the burst once it is above `cycles`: with 2,
    // fans go out at counts 0, 1 and 2.
    if (burst.cyclesCounter > burst.cycles || burst.timer <= burst.interval) continue;
    burst.timer = 0;
    ++burst.cyclesCounter;
    Announce(&burst);
  }
}

void ProjectileLauncher::UpdateArc(float delta) {
  const float half = arc * 0.5f;
  if (arcMode == ArcType::Random) {
    currentArc = Quorvel::RandomEx::Next(random, -half, half);
    return;
  }
  arcTimer += delta;
  const float swept = arcTimer * arcSpeed;
  // One sweep takes duration / arcSpeed seconds. With an arc of 90, a duration of 4 and a speed of
  // 1, one second in gives -45 + 90 * 0.25 = -22.5.
  const float angle = -half + arc * Math::Clamp01(swept / duration);
  // The way back is the mirror image, so it begins where the way out ended: after reaching 45 the
  // next sweep starts at -(-45).
  currentArc = arcMode == ArcType::Loop || pingPongToRight ? angle : -angle;
  if (swept <= duration) return;
  arcTimer = 0;
  if (arcMode == ArcType::PingPong) pingPongToRight = !pingPongToRight;
}

void ProjectileLauncher::Announce(const Burst* burst) {
  // Raised before the delay, which gives listeners `emitDelay` seconds of warning.
  OnPreEmit.Raise();
  if (emitDelay > kShortestEmitDelay) {
    waiting.push_back({Time::Now() + emitDelay, burst});
  } else {
    Emit(burst);
  }
}

void ProjectileLauncher::Emit(const Burst* burst) {
  if (burst) {
    // The fan stops one step short of the arc's far edge, so that a full ring has no double shot.
    for (int i = 0; i < burst->count; ++i) {
      // An arc of 360 with a count of 4 gives -180, -90, 0 and 90.
      EmitOne(arc * (static_cast<float>(i) / static_cast<float>(burst->count) - 0.5f));
    }
  } else {
    EmitOne(currentArc);
  }
  OnEmit.Raise();
}

void ProjectileLauncher::EmitOne(float angle) {
  ProjectileBase& shot =
      projectilePool.Take(projectileTemplate, launchPoint->Position(), [this](ProjectileBase& clone) {
        clone.OnDestroy.Subscribe(this, [this](ProjectileBase& ended) {
          std::erase_if(createdProjectiles,
                        [&](const Ref<ProjectileBase>& listed) { return !listed || listed == &ended; });
        });
      });
  // Listed before Setup starts the flight, so that the shot's end finds it in the list.
  createdProjectiles.emplace_back(&shot);
  const Vec2 heading = Math::Normalized(Math::Rotate(Vec2(direction), arcOffset + angle));
  shot.Setup(Vec3(heading, 0), projectileAtk, startSpeed, startLifeTime);
}

void ProjectileLauncher::DestroyCreatedProjectiles() {
  // Walks a copy, because each Destroy raises OnDestroy, whose handler erases from the list
  // itself.
  for (const Ref<ProjectileBase>& shot : std::vector(createdProjectiles)) {
    if (shot) shot->Destroy();
  }
}

void ProjectileLauncher::OnDestroyed() {
  projectilePool.Close();
  if (!removeCreatedProjectilesOnDestroy) return;
  // Here the nodes themselves go, not just their flights. The list is emptied first, so a handler
  // that erases from it cannot disturb the loop.
  for (const Ref<ProjectileBase>& shot : std::exchange(createdProjectiles, {})) {
    if (shot) shot->GetNode()->Destroy();
  }
}

}  // namespace Varrow
