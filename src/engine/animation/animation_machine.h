#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

// The states of an Animator and the ways between them. docs/animation.md shows how one is written.
class AnimationMachine final : public Asset {
 public:
  struct State {
    void Describe(Fields& fields);

    Shared<AnimationClip> clip;  // none is the resting pose
    float speed = 1;
    float fade = 0;       // seconds, on the way in
    std::string trigger;  // leads here from any state
    std::string next;     // follows when the clip has played through
  };

  // It is taken when all that it asks for holds.
  struct Transition {
    void Describe(Fields& fields);

    std::vector<std::string> from;  // empty for any state
    std::string to;
    std::string trigger;
    std::string flag;
    std::string unless;  // a flag that must be off
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  std::string start;
  std::map<std::string, State> states;
  std::vector<Transition> transitions;  // the first that holds wins, also over the states' own triggers
};
