#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Quorvel::Widgets {

enum class TimeScaleMode { ScaledTime = 0, UnScaledTime = 1 };

// A widget that plays and stops. It is enabled while it plays.
class Broadcastable : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "Play" and "Stop"

  // Takes what it finds as the state that Stop goes back to, also while it is playing.
  virtual void Play(bool reset) = 0;
  virtual void Stop() = 0;

 protected:
  // Its start step: plays, or switches it off.
  void StartOrRest();
  void ReadDeltaTime();
  void StepOnView(std::function<void()> step);
  void CheckHasRenderer(Problems& problems) const;

  float deltaTime = 0;  // of its last step

 private:
  TimeScaleMode timeMode = TimeScaleMode::ScaledTime;
  bool autoStart = true;
};

// The widgets of one kind that have started and are not destroyed, in the order they started.
class BroadcastList {
 public:
  void Join(Ref<Broadcastable> widget);
  // An empty tag stands for every widget.
  void Play(const std::string& tag, bool reset) const;
  void Stop(const std::string& tag) const;

 private:
  std::vector<Ref<Broadcastable>> Tagged(const std::string& tag) const;

  std::vector<Ref<Broadcastable>> all;
};

// Gives the classes of one `Kind` a list of their own, on top of `Base`.
template <class Kind, class Base = Broadcastable>
class BroadcastableBase : public Base {
 public:
  static void PlayAll(bool reset) { All().Play({}, reset); }
  static void StopAll() { All().Stop({}); }
  static void PlayAllByTag(const std::string& tag, bool reset) { All().Play(tag, reset); }
  static void StopAllByTag(const std::string& tag) { All().Stop(tag); }

 protected:
  static BroadcastList& All() {
    static BroadcastList& all = *new BroadcastList;
    return all;
  }
};

// The variant of a widget that rests while no camera draws the renderer on its object.
template <class Widget>
class SteppedOnView : public Widget {
 public:
  void Check(Problems& problems) const override { this->CheckHasRenderer(problems); }

 private:
  void OnCreate() override {
    this->StepOnView([this] { this->Step(); });
  }
};

}  // namespace Quorvel::Widgets
