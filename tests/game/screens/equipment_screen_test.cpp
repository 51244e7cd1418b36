#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "game/battle/player/character_visual.h"
#include "game/data/factory.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_sorts.h"
#include "game/profile/profile.h"
#include "game/screens/equipment/equipment_panels.h"
#include "game/screens/equipment/popup_equipment_merge.h"
#include "game/screens/equipment/state_equipment.h"
#include "game/screens/navigator/navigator.h"
#include "game/ui/items/tappable_item_views.h"
#include "game/ui/items/ui_equipment_item_view_simple.h"
#include "support/menu_test.h"

namespace {

using namespace Varrow;
using Quorvel::GameManager;

constexpr auto kPlace = Zyl::Analytics::Place::reward;

class EquipmentScreenTest : public MenuTest {
 protected:
  EquipmentScreenTest() {
    BootToMenu();
    UnlockQuietly(GameFeature::Equipment);
    UnlockQuietly(GameFeature::Merge);
    Navigator::CheckLockStatus();
  }

  static Ref<State_Equipment> Screen() { return GameManager::CurrentState().As<State_Equipment>(); }
  static Ref<UiEquipmentInventoryPanel> List() {
    return Scene::FindFirst<UiEquipmentInventoryPanel>(Inactive::Include);
  }
  // Items of every slot and of the plain grades, at several levels.
  static void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      const int name = 1 + i % 20;
      const int grade = std::array{1, 2, 3, 4, 7, 11}[i % 6];
      Profile::Inventory().AddItem(name * 100 + grade, kPlace, "test", 1 + i % 9);
    }
  }
  static bool InQuality(const UiEquipmentInventoryPanel::Views& views) {
    for (size_t i = 1; i < views.size(); ++i) {
      if (InventoryLogic::UiUtils::QualityCompare(*views[i]->Item(), *views[i - 1]->Item()) < 0) return false;
    }
    return true;
  }
};

// A thousand items: 25 at once, then after half a second five a frame, so that no frame builds many.
TEST_F(EquipmentScreenTest, ABigBackpackFillsOverManyFramesAndSortsWhole) {
  Fill(1000);
  Tap("equipmentButton");
  Await("State_Equipment");
  EXPECT_EQ(List()->Items().size(), 25u);
  RunFrames(20);
  EXPECT_EQ(List()->Items().size(), 25u);
  RunSeconds(0.5);
  const size_t before = List()->Items().size();
  RunFrames(1);
  EXPECT_EQ(List()->Items().size(), before + 5);
  for (int frame = 0; frame < 400 && List()->Filling(); ++frame) RunFrames(1);
  ASSERT_EQ(List()->Items().size(), 1000u);  // and the preset's kunai is worn
  EXPECT_TRUE(InQuality(List()->Items()));

  Tap("sortByQuality");
  EXPECT_EQ(Screen()->SortState(), ItemSortType::Slot);
  const auto& views = List()->Items();
  for (size_t i = 1; i < views.size(); ++i) {
    ASSERT_LE(InventoryLogic::UiUtils::SlotCompare(*views[i - 1]->Item(), *views[i]->Item()), 0);
  }
  // The views stand on screen in the list's order.
  EXPECT_EQ(views.front()->GetNode()->SiblingIndex(), 0);
  EXPECT_EQ(views.back()->GetNode()->SiblingIndex(), static_cast<int>(views.size()) - 1);
  Scene::FindFirst<ScrollView>(Inactive::Skip)->SetNormalizedPosition(0);
  RunFrames(2);
}

// The merge list makes a screenful at once and ten views a frame after; one that comes after an input was chosen is
// shown as the others are: only the input's slot, and the input still at the top.
TEST_F(EquipmentScreenTest, TheMergeListFillsOverFramesAndLaterViewsTakeTheListsLook) {
  Fill(1000);
  Tap("equipmentButton");
  Await("State_Equipment");
  Tap("mergeButton");
  Await("Popup_Equipment_Merge");
  const auto list = Scene::FindFirst<UiEquipmentMergeInventoryPanel>(Inactive::Include);
  ASSERT_TRUE(list->Filling());
  const size_t early = list->Items().size();
  EXPECT_GE(early, 30u);
  RunFrames(1);
  EXPECT_EQ(list->Items().size(), early + 10);

  const auto input = list->Items().front().As<UiEquipmentItemView_MergeInventory>();
  Scene::FindFirst<UiEquipmentMergeSlotPanel>(Inactive::Include)->Select(input);
  for (int frame = 0; frame < 200 && list->Filling(); ++frame) RunFrames(1);
  ASSERT_FALSE(list->Filling());

  size_t mergeable = 0;
  for (const Shared<Item>& item : Profile::Inventory().Items()) {
    if (Factory::Items().GetMergeRule(item->Config()->Class())) ++mergeable;
  }
  EXPECT_EQ(list->Items().size(), mergeable);
  const Shared<ItemType>& slot = input->Item()->Config()->Type();
  for (const auto& view : list->Items()) {
    ASSERT_EQ(view->IsVisible(), view->Item()->Config()->Type() == slot) << view->Item()->Config()->Name();
  }
  EXPECT_EQ(input->GetNode()->SiblingIndex(), 0);
}

// A refresh while the order is by slot sorts the first 25 by slot; the later ones come in quality order.
TEST_F(EquipmentScreenTest, ViewsAddedLaterKeepTheQualityOrderUntilTheNextSort) {
  Fill(40);
  Tap("equipmentButton");
  Await("State_Equipment");
  Tap("sortByQuality");
  Screen()->Refresh();
  RunSeconds(1);
  const auto& views = List()->Items();
  ASSERT_EQ(views.size(), 40u);
  const UiEquipmentInventoryPanel::Views late(views.begin() + 25, views.end());
  EXPECT_TRUE(InQuality(late));
  Tap("sortBySlot");
  EXPECT_EQ(Screen()->SortState(), ItemSortType::Level);
}

// A level-down started from the list closes every popup; the list then shows the item as it has become, also when
// the popup levelled it up first, back to where it began.
TEST_F(EquipmentScreenTest, AListedItemShowsItsLevelAfterALevelDown) {
  Profile::Data().coins = 100000;
  Profile::Inventory().EarnDesign(100, ItemTypeEnum::Weapon, kPlace, "test");
  const struct {
    int level;
    int levelUps;
  } cases[]{{6, 0}, {1, 2}};
  for (const auto& [level, levelUps] : cases) {
    const Shared<Item> item = Profile::Inventory().AddItem(104, kPlace, "test", level);
    Tap("equipmentButton");
    Await("State_Equipment");
    const auto label = [&] {
      for (const Ref<UiEquipmentItemViewSimple>& view : List()->Items()) {
        if (view->Item() == item) return view->GetNode()->Find("face/count")->Get<Text>()->PlainText();
      }
      return std::string("none");
    };
    EXPECT_EQ(label(), "Lv. " + std::to_string(level));
    Screen()->OpenListItem(item);
    Await("Popup_ItemLevelUp");
    for (int i = 0; i < levelUps; ++i) Tap("normalLevelUpButton");
    EXPECT_EQ(label(), "Lv. " + std::to_string(level + levelUps));
    Tap("levelDownButton");
    Await("Popup_ItemLevelDown");
    RunSeconds(0.5);
    Tap("levelDownTab/levelDownButton");
    Await("Popup_Reward");
    RunSeconds(1);
    PressBack();
    RunSeconds(1);
    EXPECT_TRUE(GameManager::Popups().empty());
    EXPECT_EQ(item->Level().value, 1);
    EXPECT_EQ(label(), "Lv. 1") << "from level " << level << " with " << levelUps << " level-ups";
    Profile::Inventory().DeleteItem(item);
    Tap("mainButton");
    Await("State_Main");
    RunSeconds(1);
  }
}

// With both tutorials due, the merge button's waits until the list's own is followed: one hand points at a time.
TEST_F(EquipmentScreenTest, TheMergeTutorialWaitsForTheEquipmentTutorial) {
  for (const GameFeature feature : {GameFeature::Equipment, GameFeature::Merge}) {
    Profile::Feature::SetTutorialEnable(feature, true);
  }
  Profile::Inventory().AddItem(101, kPlace, "test");
  Profile::Inventory().AddItem(101, kPlace, "test");
  Tap("equipmentButton");
  Await("State_Equipment");
  const auto shown = [](std::string_view panel) { return Screen()->GetNode()->Find(panel)->ActiveSelf(); };
  RunSeconds(2);
  EXPECT_TRUE(shown("equipmentTutorial"));
  EXPECT_FALSE(shown("mergeButtonTutorialPanel"));
  Tap("equipmentTutorial/holder/button");
  Await("Popup_ItemLevelUp");
  RunSeconds(2);
  EXPECT_FALSE(shown("mergeButtonTutorialPanel"));
  Tap("tutorialPanel/holder/button");
  Await("State_Equipment");
  RunSeconds(1.5);
  EXPECT_FALSE(shown("equipmentTutorial"));
  EXPECT_TRUE(shown("mergeButtonTutorialPanel"));
}

// The courier and his camera live outside the screen, and go with it.
TEST_F(EquipmentScreenTest, TheCourierAndHisCameraGoWithTheScreen) {
  Tap("equipmentButton");
  Await("State_Equipment");
  RunFrames(2);
  const Ref<UiEquipmentSlotPanel> slots = Scene::FindFirst<UiEquipmentSlotPanel>(Inactive::Include);
  const Ref<CharacterVisual> courier = slots->Visual();
  ASSERT_TRUE(courier);
  EXPECT_FALSE(courier->GetNode()->Parent());
  const size_t cameras = Scene::FindAll<Camera>(Inactive::Include).size();
  Tap("mainButton");
  Await("State_Main");
  RunSeconds(1);
  EXPECT_FALSE(courier);
  EXPECT_EQ(Scene::FindAll<Camera>(Inactive::Include).size(), cameras - 1);
}

}  // namespace
