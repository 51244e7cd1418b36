#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Quorvel::Audio {

// Lets a template bind an event to a change of the mixer's snapshot.
class AudioTransition final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  void TransitionTo(const std::string& snapshot) const;
  void TransitionToImmediate(const std::string& snapshot) const;

  float timeToReach = 1;  // seconds
};

}  // namespace Quorvel::Audio
