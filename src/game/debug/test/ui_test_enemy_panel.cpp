/*
 * Lists the enemies and bosses that the loader knows, one entry with a picture and a spawn button
 * for each, and lets the tester spawn them or clear the arena. Entries are cloned one at a time by
 * BuildNext, which either BuildAhead drives in small steps while the panel is hidden or Setup runs
 * to the end at once. A click on an entry copies a default model from the test configuration, puts
 * in the entry's id and hands it to the wave or boss system of the running battle. The two drop
 * toggles do nothing here by themselves; the battle logic reads them when something dies.
 */
#include "game/debug/test/ui_test_enemy_panel.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/toggle.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/arena/box.h"
#include "game/battle/arena/environment.h"
#include "game/battle/arena/fence.h"
#include "game/battle/arena/playground.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/pickups/collectable_base.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/battle/systems/boss_system.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/waves/wave_system.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/data/loaders/enemy_loader.h"
#include "game/debug/test/game_logic_test.h"
#include "game/framework/localization/local_text.h"

namespace Varrow::Test {
namespace {

constexpr float kCleanHit = 10000000;
constexpr int kSpawnedWaveSeconds = 10;

// The panel's actions need the sandbox battle's systems; any other battle keeps its own course.
GameLogic_Test* TestLogic() {
  // A finished battle counts as no battle, so spawning and cleaning stop having an effect once a
  // result is set.
  if (GameInfo::finishState != GameFinishState::None) return nullptr;
  // The cast gives null for the logic of another mode and also when there is no logic, so callers
  // need only one check.
  return dynamic_cast<GameLogic_Test*>(GameInfo::logic.get());
}

// Rounds down, so a wave or boss group stamped with it starts at or before the present moment:
// 42.9 gives 42.
int SurviveSeconds() { return static_cast<int>(GameInfo::surviveTimer); }

}  // namespace

void UiTest_Enemy::Describe(Fields& fields) {
  fields("enemyImage", enemyImage).Required();
  fields("enemyId", enemyId).Required();
  fields("spawnButton", spawnButton).Required();
}

// Call it once for each clone, since every call subscribes the button again and one click would
// then spawn several times.
void UiTest_Enemy::Setup(int enemyId_, EnemyType enemyType) {
  id = enemyId_;
  type = enemyType;
  spawnButton->onClick.Subscribe(this, [this] { Spawn(); });

  Ref<Node> shape;
  if (type == EnemyType::Boss) {
    shape = Factory::EnemyLoader().LoadBossFromFile(id)->GetNode();
  } else {
    shape = Factory::EnemyLoader().LoadEnemyFromFile(id, type)->GetNode();
  }
  // Takes the picture from a renderer of the loaded enemy, even an inactive one. If there is none,
  // the image keeps the sprite of the sample.
  if (const Ref<SpriteRenderer> renderer = shape->GetInChildren<SpriteRenderer>(Inactive::Include)) {
    enemyImage->SetSprite(renderer->GetSprite());
  }
  enemyId->SetText(fmt::format("Id: {0}{1}{2}", "<color=cyan>", id, "</color>"));
}

void UiTest_Enemy::Spawn() const {
  GameLogic_Test* const logic = TestLogic();
  if (!logic) return;
  const Model::TestConfig& test = Config::Test();
  if (type == EnemyType::Boss) {
    BalanceKit::BossBalanceModel boss = test.defaultBossModel;  // a copy: the configuration stays as it is
    boss.bossID = id;
    BalanceKit::BossGroupBalanceModel group;
    group.bosses = {boss};
    group.fenceID = Random::Range(1, 3);
    group.startTime = SurviveSeconds();
    logic->TryGetSystem<BossSystem>()->InsertNewBoss(group);
    return;
  }
  BalanceKit::WaveBalanceModel wave = test.defaultWaveModel;
  wave.enemy.type = type;
  wave.enemy.enemyID = id;
  wave.startTime = SurviveSeconds();
  // The wave gets a window of ten seconds from now: with the timer at 42.7 it runs from 42 to 52.
  wave.endTime = wave.startTime + kSpawnedWaveSeconds;
  logic->TryGetSystem<WaveSystem>()->InsertNewWave(wave);
}

void UiTest_EnemyPanel::Describe(Fields& fields) {
  fields("cleanButton", cleanButton).Required();
  fields("dropDiamondToggle", dropDiamondToggle).Required();
  fields("dropSkillChestToggle", dropSkillChestToggle).Required();
  fields("normalEnemiesUiContainer", normalEnemiesUiContainer).Required();
  fields("normalEnemyUiSample", normalEnemyUiSample).Required();
  fields("miniBossUiContainer", miniBossUiContainer).Required();
  fields("miniBossUiSample", miniBossUiSample).Required();
  fields("bossUiContainer", bossUiContainer).Required();
  fields("bossUiSample", bossUiSample).Required();
}

bool UiTest_EnemyPanel::CanDropDiamond() const { return dropDiamondToggle->IsOn(); }

bool UiTest_EnemyPanel::DropSkillChest() const { return dropSkillChestToggle->IsOn(); }

void UiTest_EnemyPanel::ListEntries() {
  // Only the first call gets past this line. BuildNext calls the method each time, and a second
  // pass would list every enemy twice and subscribe the clean button again.
  if (std::exchange(listed, true)) return;
  cleanButton->onClick.Subscribe(this, [] { Clean(); });
  Resource::Enemies::IEnemyLoader& loader = Factory::EnemyLoader();
  for (const auto& [ids, kind] : {std::pair{loader.GetAllNormalEnemyIds(), EnemyType::NormalEnemy},
                                  std::pair{loader.GetAllMiniBossEnemyIds(), EnemyType::MiniBoss},
                                  std::pair{loader.GetAllBossIds(), EnemyType::Boss}}) {
    for (const int id : ids) entries.push_back({id, kind});
  }
}

// Does one step and returns true if it cloned an entry. With three entries, the first three calls
// return true and the fourth hides the samples and returns false; later calls change nothing.
bool UiTest_EnemyPanel::BuildNext() {
  ListEntries();
  if (entriesBuilt < entries.size()) {
    const auto [id, kind] = entries[entriesBuilt++];
    const bool boss = kind == EnemyType::Boss;
    const Ref<UiTest_Enemy>& sample = boss                          ? bossUiSample
                                      : kind == EnemyType::MiniBoss ? miniBossUiSample
                                                                    : normalEnemyUiSample;
    const Ref<Node>& container = boss                          ? bossUiContainer
                                 : kind == EnemyType::MiniBoss ? miniBossUiContainer
                                                               : normalEnemiesUiContainer;
    const Ref<UiTest_Enemy> entry = Clone(sample, container);
    // Set explicitly, so that the clone shows whatever the active state of its sample.
    entry->SetActive(true);
    entry->Setup(id, kind);
    return true;
  }
  // The samples are hidden only after the last clone; with no entries at all, the first call
  // already does it.
  if (!built) {
    for (const Ref<UiTest_Enemy>& sample : {normalEnemyUiSample, miniBossUiSample, bossUiSample}) {
      sample->SetActive(false);
    }
    built = true;
  }
  return false;
}

void UiTest_EnemyPanel::Setup() {
  // Finishes whatever BuildAhead has left to do, and ends at once if the list is complete.
  while (BuildNext()) {
  }
}

void UiTest_EnemyPanel::BuildAhead() {
  // The order of the tests matters: an open panel is left alone, then one entry is built for each
  // call, and prepared is set only once nothing is left to build. With three entries, the fourth
  // call prepares the layout and the fifth does nothing.
  if (IsActive() || BuildNext() || std::exchange(prepared, true)) return;
  if (const Ref<LayoutRect> place = GetNode()->Get<LayoutRect>()) Canvas::PrepareHidden(*place);
}

void UiTest_EnemyPanel::Clean() {
  GameLogic_Test* const logic = TestLogic();
  if (!logic) return;

  // A box's place is freed, or no box would come there again.
  const Ref<Environment> environment = Playground::Instance()->CurrentEnvironment();
  for (const Ref<Box>& box : Scene::FindAll<Box>()) {
    if (environment) environment->RemoveBox(box->Position());
    box->GetNode()->Destroy();
  }
  for (const Ref<CollectableBase>& pickup : Scene::FindAll<CollectableBase>()) {
    // Diamonds are skipped here and left to the diamond system below, which removes its own.
    if (dynamic_cast<Diamond*>(&*pickup)) continue;
    // The indicator is found by the pickup's node, so it has to go before the node is destroyed.
    UiChestIndicator::Remove(pickup->GetNode());
    pickup->GetNode()->Destroy();
  }
  logic->TryGetSystem<DiamondSystem>()->DestroyAllDiamonds();

  for (const Ref<EnemyPresenterBase>& enemy : Scene::FindAll<EnemyPresenterBase>()) {
    // Uses the same call that clears the field when a boss group starts; enemies already dying are
    // passed over.
    if (enemy->IsAlive()) enemy->DieByGame();
  }
  PlayerPresenter& player = *GameInfo::Player().presenter;
  for (const Ref<BossPresenterBase>& boss : Scene::FindAll<BossPresenterBase>()) {
    MessageData::AttackData hit = MessageData::AttackData::Setup(player, kCleanHit, kCleanHit, *boss);
    if (boss) boss->Damage(hit, {});
  }
  for (const Ref<Fence>& fence : Scene::FindAll<Fence>()) fence->GetNode()->Destroy();
}

}  // namespace Varrow::Test
