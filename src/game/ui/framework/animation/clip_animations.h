#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/methods.h"

class ClipPlayer;

namespace Quorvel::Widgets {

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
  void Check(Problems& problems) const override;  // `PlayById` finds only the first clip of an id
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

}  // namespace Quorvel::Widgets
