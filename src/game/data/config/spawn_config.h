#pragma once

class Fields;

// Where enemies and experience gems appear, for each kind of arena, in world units.
namespace Model {

struct GeneralWaveConfig {
  void Describe(Fields& fields);

  float openSpawnRadius = 20;
  float openSpawnEdgeThickness = 1;
  float verticalSpawnWidth = 15;
  float verticalSpawnHight = 40;
  float verticalSpawnEdgeThickness = 1;
  float closeSpawnWidth = 22;
  float closeSpawnHight = 22;
  float closeSpawnEdgeThickness = 0.5f;
  float closeForbiddenRadius = 5;  // kept clear around the player
};

struct GroupWaveConfig {
  void Describe(Fields& fields);

  float spawnRadius = 3;  // of the pack itself
  float openSpawnWidth = 30;
  float openSpawnHight = 30;
  float verticalSpawnWidth = 10;
  float verticalSpawnHight = 40;
  float closeSpawnWidth = 17;
  float closeSpawnHight = 17;
  float closeForbiddenRadius = 5;
};

struct WaveConfig {
  void Describe(Fields& fields);

  GeneralWaveConfig solo;
  GroupWaveConfig group;
  GeneralWaveConfig fixedWave;
  GeneralWaveConfig respawnConfig;  // for enemies that the player has left behind
};

// The gems that lie around the player when a level starts.
struct StartDiamondConfig {
  void Describe(Fields& fields);

  int diamondId = 1;
  int diamondCount = 20;
  float spawnRadius = 4;
  float spawnEdgeThickness = 1;
};

// The gems that are added while it runs.
struct IdleDiamondConfig {
  void Describe(Fields& fields);

  int diamondId = 1;
  float diamondInterval = 5;  // seconds
  int diamondCount = 5;
  float openSpawnRadius = 20;
  float openSpawnEdgeThickness = 1;
  float verticalSpawnWidth = 15;
  float verticalSpawnHight = 40;
  float verticalSpawnEdgeThickness = 1;
  float closeSpawnWidth = 22;
  float closeSpawnHight = 22;
  float closeSpawnEdgeThickness = 0.5f;
  float closeForbiddenRadius = 5;
};

struct DiamondConfig {
  void Describe(Fields& fields);

  StartDiamondConfig levelStart;
  IdleDiamondConfig levelIdle;
};

}  // namespace Model
