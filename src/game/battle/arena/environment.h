#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Varrow {

class Box;

// A place on a ground tile where a box may appear.
class EnvironmentPickupPoint final : public Component {
 private:
  void OnStart() override;
};

// The ground, as three by three tiles that keep up with the player, and the boxes that appear on it.
class Environment final : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitiateEnvironment();
  void DestroyEnvironment();
  void UpdateTiles(Vec3 playerPosition);

  void AddPickupPoint(Ref<EnvironmentPickupPoint> point);
  void RemoveBox(Vec3 position);       // frees that place for another
  bool HoldsBox(Vec3 position) const;  // an unopened box stands there

  // On the edge of the solo waves' spawn area as it lies around the origin, wherever the player is.
  Vec2 GetRandomPositionInside();

 private:
  void OnCreate() override;
  Routine PlaceBoxes(float interval);
  void PlaceBox();

  Template<Box> box;

  std::vector<Ref<EnvironmentPickupPoint>> pickupPoints;
  std::vector<Vec3> pickupPositions;  // that hold an unopened box
  std::array<Ref<Node>, 9> tiles;
  Vec2 tileSize{0};
  RandomGenerator random{0};
  RoutineHandle boxTimer;
};

}  // namespace Varrow
