#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/node.h"

class Arguments;
class Driver;

// An object's path as scripts write it. Where siblings share a name, the place among the active ones stands for it.
std::string ScriptPath(const Node& node);

// What a line points at: a caption in quotes, the end of an object's path, or a point of the window.
class Target {
 public:
  static constexpr double kPatienceSeconds = 5;

  explicit Target(Arguments& arguments);

  // In the order of the scene, whether or not they can be seen. None for a point.
  std::vector<Ref<Node>> Objects(Inactive inactive) const;
  // Runs frames until a finger can reach it and it has stopped sliding. Answers where, in window pixels.
  Vec2 AwaitTapPoint(Driver& driver) const;

 private:
  struct Caption {
    std::string text;
  };
  using PathEnd = std::vector<std::string>;

  bool Matches(const Node& node) const;
  std::optional<Vec2> TapPoint() const;
  std::string WhyOutOfReach() const;

  std::variant<Caption, PathEnd, Vec2> what;
};
