/*
 * Animates a grant into the number on screen. `Kind` passes an amount to the enabled counters of
 * one class, `Fly` starts a flight where there is a source, and `Emitt` splits the amount over
 * particles. Each particle that dies raises the shown number by a step and starts a shake; the end
 * of the flight sets the number to `Value`. As `Value` also caps each step, the profile must hold
 * the new amount before the flight.
 */
#include "game/ui/counters/ui_resource_presenter.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/runtime/loader.h"
#include "game/ui/framework/particles/ui_particle_renderer.h"

namespace Zyl::Ui {
namespace {

using Quorvel::Audio::AudioPlayer;
using namespace Quorvel::Widgets;

constexpr float kShakeSeconds = 0.1f;
constexpr int kParticlesPerTick = 3;

void Shake(Node& node, Vec2 range) {
  // Worked out from 1 each time, so shakes do not build up from frame to frame.
  const Vec3 scale(1.0f + RandomInBox(EmitFrom::Volume, range), 1);
  node.SetLocalScale(scale);
}

// Where on the screen a particle leaves an object of the world.
Vec2 ScreenPointOn(const Node& source) {
  const Ref<Renderer> look = source.Get<Renderer>();
  const Vec2 extent = look ? look->Bounds().Size() : Vec2(1);
  const Vec3 point = source.Position() + Vec3(RandomInBox(EmitFrom::Volume, extent / 2.0f), 0);
  return Camera::Main()->WorldToScreen(point);
}

}  // namespace

// These walk a copy, since a counter's listeners may enable or disable others.

void ResourceCounter::Kind::Add(int amount) const {
  for (const Ref<ResourceCounter>& counter : std::vector(all)) {
    if (counter) counter->Fly(amount, counter->defaultSourceTransform);
  }
}

void ResourceCounter::Kind::Add(Ref<Node> source, int amount) const {
  for (const Ref<ResourceCounter>& counter : std::vector(all)) {
    if (counter) counter->Fly(amount, source);
  }
}

void ResourceCounter::Kind::Refresh() const {
  for (const Ref<ResourceCounter>& counter : std::vector(all)) {
    if (counter) counter->Refresh();
  }
}

void ResourceCounter::Describe(Fields& fields) {
  fields("text", text).Required();
  fields("textShakeRange", textShakeRange);
  fields("icon", icon);
  fields("iconShakeRange", iconShakeRange);
  fields("startLifetime", startLifetime);
  fields("startSpeed", startSpeed);
  fields("maxParticles", maxParticles).AtLeast(1);
  fields("rateOverTime", rateOverTime).AtLeast(0);
  fields("burst", burst);
  fields("emitFrom", emitFrom);
  fields("particleSound", particleSound);
  fields("finishedSound", finishedSound);
  fields("particleRenderer", particleRenderer);
  fields("defaultSourceTransform", defaultSourceTransform);
}

void ResourceCounter::OnEnable() {
  kind.all.push_back(this);
  Refresh();
  // The counters of the first scene are enabled before the profile is loaded.
  Quorvel::Loader::OnLoadCompleted().Subscribe(this, [this] { Refresh(); });
  if (!particleRenderer) return;
  particleRenderer->OnParticleDead.Subscribe(this, [this] { OnRendererParticleDead(); });
  particleRenderer->OnFinished.Subscribe(this, [this] { OnRendererFinished(); });
}

void ResourceCounter::OnDisable() {
  std::erase(kind.all, Ref<ResourceCounter>(this));
  Quorvel::Loader::OnLoadCompleted().Unsubscribe(this);
  if (!particleRenderer) return;
  particleRenderer->OnParticleDead.Unsubscribe(this);
  particleRenderer->OnFinished.Unsubscribe(this);
}

void ResourceCounter::OnUpdate() {
  if (shakeTime > 0) {
    shakeTime -= Time::UnscaledDelta();
    Shake(*text->GetNode(), textShakeRange);
    if (icon) Shake(*icon->GetNode(), iconShakeRange);
  } else {
    // Written in every frame without a shake, so a scale that other code gives these nodes does
    // not last.
    text->GetNode()->SetLocalScale(1);
    if (icon) icon->GetNode()->SetLocalScale(1);
  }
}

void ResourceCounter::Refresh() {
  currentValue = Value();
  UpdateText();
}

std::string ResourceCounter::ShownNumber() const {
  if (kind.convertFunction) return kind.convertFunction(static_cast<float>(currentValue));
  return ToText(std::llrint(currentValue));
}

void ResourceCounter::UpdateText() { text->SetText(ShownNumber()); }

void ResourceCounter::Fly(int amount, Ref<Node> source) {
  // An amount of 0 or less, or no source, starts nothing, and the label stays as it is.
  if (amount > 0 && source) Run(Emitt(amount, source));
}

Routine ResourceCounter::Emitt(int amount, Ref<Node> source) {
  if (!particleRenderer) {
    // Without particles the number jumps at once, and listeners of `OnFinished` still hear of it.
    OnRendererFinished();
    co_return;
  }
  // At least 1, since `Fly` lets only positive amounts through and `maxParticles` is held to 1 or
  // more; the divisions below rely on it.
  const int count = std::min(amount, maxParticles);
  // Fractions are kept: 25 over 20 particles makes steps of 1.25, which `ShownNumber` rounds for
  // plain digits.
  currentStepValue = static_cast<float>(amount) / static_cast<float>(count);
  // Otherwise all particles start in one go. The lower bound also keeps the wait below from
  // dividing by zero.
  const bool paced = !burst && rateOverTime > 0.1f;

  // A paced flight can outlast the popup that it leaves from.
  for (int i = 0; i < count && source; ++i) {
    // Stays below 1: four particles get 0, 0.25, 0.5 and 0.75.
    const float timer = static_cast<float>(i) / static_cast<float>(count);
    const LayoutRect& goal = particleRenderer->GetRect();
    if (const Ref<LayoutRect> area = source->Get<LayoutRect>()) {
      // The goal's centre as seen from the source, negated, is the source as seen from the goal: a
      // goal at (30, 200) gives a start at (-30, -200).
      AddParticle(timer, -area->ScreenToLocal(goal.ScreenRect().Center()), area->Size() / 2.0f);
    } else {
      AddParticle(timer, goal.ScreenToLocal(ScreenPointOn(*source)), Vec2(1));
    }
    // Real time, so the flight keeps its pace when game time is scaled; a rate of 20 waits 0.05
    // seconds.
    if (paced) co_await RealSeconds(1 / rateOverTime);
  }
}

void ResourceCounter::AddParticle(float timer, Vec2 position, Vec2 rectsize) {
  const Vec2 offset = RandomInEllipse(emitFrom, rectsize);
  const float speed = startSpeed.Evaluate(timer, Random::Looks::Value());
  const float lifetime = startLifetime.Evaluate(timer, Random::Looks::Value());
  // The offset serves twice: it spreads the starting points and sends each particle outward from
  // their centre.
  particleRenderer->Add(lifetime, 1, 0, Color::White(), position + offset, Math::Normalized(offset) * speed, Vec3(0));
}

void ResourceCounter::OnRendererParticleDead() {
  currentValue = std::min<double>(currentValue + currentStepValue, Value());
  shakeTime = kShakeSeconds;
  UpdateText();
  // The count belongs to the class, so its counters share one rhythm: of every three landings
  // among them, the first plays the sound.
  if (kind.soundCounter == 0) AudioPlayer::Play(particleSound);
  kind.soundCounter = (kind.soundCounter + 1) % kParticlesPerTick;
  OnParticleDead.RaiseGuarded();
}

void ResourceCounter::OnRendererFinished() {
  // Clears what the steps left over, so the number is exact before listeners are told.
  Refresh();
  AudioPlayer::Play(finishedSound);
  OnFinished.RaiseGuarded();
}

}  // namespace Zyl::Ui
