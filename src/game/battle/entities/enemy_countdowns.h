#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

// Both are enabled only while they count, so that a walking enemy has no update of its own.
namespace Varrow {

class EnemyPresenterBase;

// Removes a dead enemy once its death has played.
class EnemyPresenterDestroyer final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Start();

  Event<> OnDestroy;
  float destroyDelay = 1;  // seconds

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<EnemyPresenterBase> enemy;
  float timer = 0;
};

// Ends an enemy whose balance row limits its life.
class EnemyPresenterLifeTime final : public Component {
 public:
  void Start(float seconds);  // from zero; 0 or less only stops it

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<EnemyPresenterBase> owner;
  float lifeTime = -1;
  float timer = 0;
};

}  // namespace Varrow
