#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/methods.h"
#include "game/ui/framework/motion/auto_motion.h"

class ClipPlayer;
class Material;
class MeshRenderer;

namespace Quorvel::Widgets {

// Raises `targetEvent` after `startDelay` seconds of game time, then every `interval` (or once).
class EventTimer final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  void StartTimer() { SetEnabled(true); }  // on from where the countdown stood
  void StopTimer() { SetEnabled(false); }
  void Tick() const { targetEvent.Raise(); }  // now, and the countdown goes on as it was
  void ResetTimer() { timer = interval; }
  void DestroyObject();

  float TimeLeft() const { return timer; }
  BindableEvent<>& TargetEvent() { return targetEvent; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool autoStart = true;
  bool repeat = true;
  float startDelay = 1;
  float interval = 1;
  BindableEvent<> targetEvent;
  float timer = 0;
};

// Clones its template where it stands, under `parent` or at the root.
class Instantiator final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "InstantiateObject"

  void InstantiateObject() const;

 private:
  void OnStart() override;

  bool instantiateOnStart = false;
  Ref<Node> parent;
  Template<Node> source;
};

// Draws its object's mesh a second time with another material, in the frame after a camera drew it.
class MeshOverdraw final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void Draw();
  bool IsVisible() const { return isVisible; }

  // Creates the one kept object that draws the extra passes.
  static void CreateDriver();

 private:
  class Driver;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  static std::vector<Ref<MeshOverdraw>>& All();

  Ref<MeshRenderer> meshFilter;
  Shared<Material> material;
  bool isVisible = false;
};

// What a clip player started: the clip's name and its length in seconds.
struct ClipState {
  std::string name;
  float length = 0;

  bool operator==(const ClipState&) const = default;
};

// Plays clips of a clip player by id, or at random from a group, weighted by their chances.
class SimpleAnimation final : public Component {
 public:
  enum class Mode { StopPrevious = 0, DiscardNext = 1 };

  struct AnimationData {
    void Describe(Fields& fields);

    std::string title;
    std::string name;  // of the clip in the player
    int id = 0;
    int group = 0;
    int chance = 1;
  };

  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  ClipState Play(const AnimationData& anim);
  std::optional<ClipState> PlayById(int id, bool justOnce);
  ClipState PlayRandom(int group, Mode mode);
  void Stop();

  const ClipState& CurrentState() const { return currentState; }
  int CurrentId() const { return currentId; }

 private:
  void OnUpdate() override;
  ClipState StateOf(const std::string& clip) const;

  Ref<ClipPlayer> target;
  std::vector<AnimationData> animations;
  std::vector<AnimationData> groups;  // the weighted pool of the last group asked for
  int lastGroup = -1;
  float animLength = -1;
  ClipState currentState;
  int currentId = -1;
};

// Plays its clips one after the other, for ever.
class SequentialAnimation final : public Component {
 public:
  struct AnimationData {
    void Describe(Fields& fields);

    std::string name;
  };

  void Describe(Fields& fields) override;

  ClipState Play(const AnimationData& anim);
  int CurrentIndex() const { return currIndex; }

 private:
  void OnUpdate() override;

  Ref<ClipPlayer> target;
  std::vector<AnimationData> animations;
  int currIndex = 0;
  ClipState currState;
};

// Turns its own node at a constant speed, for older templates.
class OldAutoRotateAlways : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Turn();

 private:
  void OnUpdate() override { Turn(); }

  Space space = Space::Local;
  Vec3 rotation{0};  // degrees a second about each axis
};

// The same, only while a camera draws the renderer on its object.
class OldAutoRotateOnView final : public OldAutoRotateAlways {
 public:
  void Check(Problems& problems) const override;

 private:
  void OnCreate() override;
  void OnUpdate() override {}
};

// A type name and a value, as authored; nothing reads it.
struct TypeValue {
  void Describe(Fields& fields);

  std::string type;
  std::string value;
};

}  // namespace Quorvel::Widgets
