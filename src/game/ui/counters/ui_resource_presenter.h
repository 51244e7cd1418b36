#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "game/ui/framework/particles/emit_from.h"

class Image;

namespace Quorvel::Audio {
class AudioPlayerProfile;
}
namespace Quorvel::Localization {
class LocalText;
}
namespace Quorvel::Widgets {
class UiParticleRenderer;
}

namespace Zyl::Ui {

// The number of one thing that the player owns. A grant flies into it as particles, each raising the number a step.
// Counters derive from `UiResourcePresenter`, below; this is the part that is the same for every kind.
class ResourceCounter : public Component {
 public:
  using ConvertFunction = std::function<std::string(float)>;

  void Describe(Fields& fields) override;

  virtual int Value() const { return 0; }  // the true amount, which the label trails during a flight
  virtual void UpdateText();

  Event<> OnParticleDead;
  Event<> OnFinished;

 protected:
  // What the counters of one class share.
  struct Kind {
    void Add(int amount) const;
    void Add(Ref<Node> source, int amount) const;
    void Refresh() const;

    std::vector<Ref<ResourceCounter>> all;  // the enabled ones
    ConvertFunction convertFunction;        // empty for whole numbers in plain digits
    int soundCounter = 0;
  };

  explicit ResourceCounter(Kind& kind) : kind(kind) {}

  void OnEnable() override;
  void OnDisable() override;

  virtual void OnRendererParticleDead();
  virtual void OnRendererFinished();
  // `timer` is the particle's place in its flight, from 0 to 1; the rest is in the renderer's space.
  virtual void AddParticle(float timer, Vec2 position, Vec2 rectsize);

  void Refresh();
  std::string ShownNumber() const;

  Ref<Quorvel::Localization::LocalText> text;

 private:
  void OnUpdate() override;
  void Fly(int amount, Ref<Node> source);
  Routine Emitt(int amount, Ref<Node> source);

  Vec2 textShakeRange{0.1f, 0.5f};
  Ref<Image> icon;
  Vec2 iconShakeRange{0.1f, 0.5f};
  MinMax startLifetime = 2.0f;
  MinMax startSpeed = 50.0f;
  int maxParticles = 20;
  float rateOverTime = 0;  // particles a second, without `burst`
  bool burst = true;
  Quorvel::Widgets::EmitFrom emitFrom = Quorvel::Widgets::EmitFrom::Volume;
  Shared<Quorvel::Audio::AudioPlayerProfile> particleSound;
  Shared<Quorvel::Audio::AudioPlayerProfile> finishedSound;
  Ref<Quorvel::Widgets::UiParticleRenderer> particleRenderer;
  Ref<Node> defaultSourceTransform;

  Kind& kind;
  float shakeTime = 0;
  double currentValue = 0;  // a float would lose the last digits of a large fortune
  float currentStepValue = 0;
};

// `T` is the counter class itself. Change the profile first, and call these afterwards.
template <class T>
class UiResourcePresenter : public ResourceCounter {
 public:
  // Flies the amount into every enabled counter of the class that has a default source.
  static void Add(int amount) { OwnKind().Add(amount); }
  // Into every one, from a UI object or from an object of the world.
  static void Add(Ref<Node> startTransform, int amount) { OwnKind().Add(startTransform, amount); }
  // Every one jumps to the true amount.
  static void RefreshPresenter() { OwnKind().Refresh(); }
  static void SetConvertFunction(ConvertFunction convert) { OwnKind().convertFunction = std::move(convert); }

 protected:
  UiResourcePresenter() : ResourceCounter(OwnKind()) {}

 private:
  static Kind& OwnKind() {
    static Kind& own = *new Kind;
    return own;
  }
};

}  // namespace Zyl::Ui
