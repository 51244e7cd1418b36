/*
 * Keeps nine ground tiles around the player and puts boxes on their pickup points at a fixed
 * interval. The environment makes itself current on creation, and the points add themselves to it
 * when they start. InitiateEnvironment clears the last round, seeds the generator, lays the tiles
 * and starts the timer. A box's position is its key: it is stored when the box is placed and
 * erased when the box opens.
 */
#include "game/battle/arena/environment.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/sprite_renderer.h"
#include "game/battle/arena/box.h"
#include "game/battle/arena/playground.h"
#include "game/battle/arena/spawn_points.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"

namespace Varrow {
namespace {

constexpr int kTilesAcross = 3;

// Along one axis: a tile that the player has left a tile and a half behind goes to the far side of the block.
float TileJump(float toPlayer, float tileLength) {
  // With tiles 10 long the reach is 15. A tile that the player has left 16 behind jumps 30, three
  // tiles, and then lies 14 ahead of the player.
  const float reach = 1.5f * tileLength;
  return std::abs(toPlayer) >= reach ? 2 * Math::Clamp(toPlayer, -reach, reach) : 0;
}

}  // namespace

void EnvironmentPickupPoint::OnStart() { Playground::Instance()->CurrentEnvironment()->AddPickupPoint(this); }

void Environment::Describe(Fields& fields) { fields("box", box).Required(); }

void Environment::OnCreate() { Playground::Instance()->SetCurrentEnvironment(this); }

void Environment::InitiateEnvironment() {
  DestroyEnvironment();
  random = RandomGenerator(GameInfo::RandomSeed());
  const int id = GameInfo::level.environmentId;
  tileSize = Factory::Environments::GetTileSpriteRenderer(id)->Bounds().Size();
  for (int i = 0; i < std::ssize(tiles); ++i) {
    tiles[i] = Factory::Environments::CreateTile(id, GetNode());
    // Column and row run from -1 to 1 around the middle tile: index 0 gives (-1, -1) and index 5
    // gives (1, 0).
    tiles[i]->SetLocalPosition(tileSize * Vec2(i % kTilesAcross - 1, i / kTilesAcross - 1));
  }
  boxTimer = Run(PlaceBoxes(Config::Gameplay().pickupSpawnInterval));
}

void Environment::DestroyEnvironment() {
  // Stops first, so that no box is placed while the lists are emptied.
  boxTimer.Stop();
  pickupPoints.clear();
  pickupPositions.clear();
  for (Ref<Node>& tile : tiles) {
    if (tile) std::exchange(tile, nullptr)->DestroyImmediately();
  }
}

// Needs the tiles to be laid, since each is used without a check.
void Environment::UpdateTiles(Vec3 playerPosition) {
  for (const Ref<Node>& tile : tiles) {
    const Vec3 toPlayer = playerPosition - tile->Position();
    const Vec3 jump(TileJump(toPlayer.x, tileSize.x), TileJump(toPlayer.y, tileSize.y), 0);
    if (jump != Vec3(0)) tile->SetLocalPosition(tile->LocalPosition() + jump);
  }
}

void Environment::AddPickupPoint(Ref<EnvironmentPickupPoint> point) {
  if (std::ranges::find(pickupPoints, point) == pickupPoints.end()) pickupPoints.push_back(point);
}

// Compares exactly, so a box must report the very position it was placed at.
void Environment::RemoveBox(Vec3 position) { std::erase(pickupPositions, position); }

bool Environment::HoldsBox(Vec3 position) const {
  return std::ranges::find(pickupPositions, position) != pickupPositions.end();
}

Routine Environment::PlaceBoxes(float interval) {
  while (true) {
    // Waits before the first box too. A turn that falls while a boss is present is skipped, not
    // made up later.
    co_await Seconds(interval);
    if (GameInfo::boss.currentBosses.empty()) PlaceBox();
  }
}

// A point that still holds a box wastes the turn.
void Environment::PlaceBox() {
  if (pickupPoints.empty()) return;
  const Vec3 position = pickupPoints[random.Next(static_cast<int>(pickupPoints.size()))]->Position();
  if (std::ranges::find(pickupPositions, position) != pickupPositions.end()) return;
  Clone(box, position, Math::kNoRotation, Playground::Root())->environment = this;
  pickupPositions.push_back(position);
}

// Shares its generator with PlaceBox, so each call also changes which points later boxes get.
Vec2 Environment::GetRandomPositionInside() { return DrawSpawnPoint(random, Config::Gameplay().wave.solo, Vec3(0)); }

}  // namespace Varrow
