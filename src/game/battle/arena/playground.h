#pragma once

#include "engine/scene/scene.h"

namespace Varrow {

class Environment;

// The arena's root. It stays for the whole run, with the environment as its first child; whatever else is put under it
// ends with the battle.
class Playground final : public Component {
 public:
  static Ref<Playground> Instance();  // the scene's, or else a new one without an environment
  static Ref<Node> Root() { return Instance()->GetNode(); }

  static void Setup();  // after the level is chosen
  static void Clear();

  Ref<Environment> CurrentEnvironment() const { return currentEnvironment; }
  void SetCurrentEnvironment(Ref<Environment> environment);

 private:
  Ref<Environment> currentEnvironment;
};

}  // namespace Varrow
