/*
 * Keeps one arena root for the scene and brackets a battle on it. An environment must be set
 * before Setup or Clear, since both use it unchecked, and a root made by Instance has none.
 */
#include "game/battle/arena/playground.h"

#include "game/battle/arena/environment.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/data/factory.h"

namespace Varrow {
namespace {

constexpr int kScreenZoneIds[] = {0, 1};

}  // namespace

Ref<Playground> Playground::Instance() {
  static Ref<Playground> instance;
  if (!instance) instance = Scene::FindFirst<Playground>();
  if (!instance) instance = Node::Create("Playground")->Add<Playground>();
  return instance;
}

void Playground::SetCurrentEnvironment(Ref<Environment> environment) { currentEnvironment = environment; }

void Playground::Setup() {
  Instance()->currentEnvironment->InitiateEnvironment();
  for (const int id : kScreenZoneIds) Factory::Environments::CreateScreenOutZone(id);
}

void Playground::Clear() {
  Instance()->currentEnvironment->DestroyEnvironment();
  UiChestIndicator::Clear();
  // Destroys at once, from the last child down, because the loop ends when ChildCount has fallen
  // to 1.
  const Ref<Node> root = Root();
  while (root->ChildCount() > 1) root->Child(root->ChildCount() - 1)->DestroyImmediately();
}

}  // namespace Varrow
