#pragma once

#include <functional>
#include <string_view>

#include "game/framework/states/base.h"
#include "game/screens/navigator/shop_category_target.h"
#include "game/ui/bar_properties.h"

class Animator;

namespace Quorvel {
class GameState;
namespace Audio {
class PlayMusic;
}
}  // namespace Quorvel

namespace Varrow {

class NavigateButton;

// The tab bar at the foot of the menus. It also chooses the first screen, and owns the menu music, the transition
// between menus and battle, and the level-up popup.
class Navigator final : public Quorvel::Base {
 public:
  // The tabs ignore taps while one of these lives. As a routine's local it lets go however the routine ends.
  class Hold {
   public:
    Hold();
    Hold(const Hold&) = delete;
    ~Hold();

   private:
    Ref<Navigator> navigator;
  };

  static constexpr std::string_view TransitionTrigger = "action";
  static inline bool PlayerLevelUpping = false;  // a level-up popup is open

  static Ref<Navigator> Instance();  // the scene's, or else a new one

  static void Refresh();  // shows the bar with its locks, and starts the menu music
  static void CheckLockStatus();
  static void CheckNotify();

  static void OpenMain();  // even while the tabs ignore taps
  // Reads the template of a screen or popup that the menus open, in a frame while they wait for the player, as it does
  // each tab's screen.
  static void ReadAhead(const std::string& className);
  static void OpenShop(ShopCategoryTarget category);
  static void OpenTrial();
  static void PlayTransition();
  // The back key on a tab's screen: warns, and quits when pressed again at once.
  static void Back();

  static bool Interactable();
  static void SetInteractable(bool interactable);  // true does not end a Hold

  static Ref<NavigateButton> ShopButton() { return Instance()->shopButton; }
  static Ref<NavigateButton> EquipmentButton() { return Instance()->equipmentButton; }
  static Ref<NavigateButton> MainButton() { return Instance()->mainButton; }
  static Ref<NavigateButton> TrialButton() { return Instance()->trialButton; }
  static Ref<NavigateButton> EvolveButton() { return Instance()->evolveButton; }

  void Describe(Fields& fields) override;

  bool IsVisible() const { return Visible(); }
  void SetVisible(bool visible) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void SetupTabs();
  // A tab's action: unless a `Screen` is current, opens one and hands it to `setup`.
  template <class Screen>
  std::function<void()> Opens(Ref<NavigateButton> tab, std::function<void(Screen&)> setup);
  void SetCurrentNavigateButton(Ref<NavigateButton> button);
  void RefreshBlocker();

  void LoadCompleted();
  void PrepareTransition() const;
  void RegisteEvents();
  void OnChangeState(Ref<Quorvel::GameState> state);
  void StartPreparing();
  Routine PrepareTabs();
  void OnGameStarted();
  void OnGameResultFinished();
  void PlayerLevelUp();

  Ref<NavigateButton> shopButton;
  Ref<NavigateButton> equipmentButton;
  Ref<NavigateButton> mainButton;
  Ref<NavigateButton> trialButton;
  Ref<NavigateButton> evolveButton;
  Ref<Node> background;
  Ref<Animator> navigatorTransition;
  Ref<Quorvel::Audio::PlayMusic> mainMusic;
  Ref<Node> raycastBlocker;
  float selectedWidth = 150;
  float deselectedWidth = 120;

  Ref<NavigateButton> currentButton;
  std::vector<std::string> tabScreens;  // to be prepared ahead while the menus wait for the player
  bool notifyDue = false;               // the badges on the tabs are to be checked again
  bool preparingTabs = false;
  ShopCategoryTarget shopCatergory = ShopCategoryTarget::None;  // where the shop opens next
  float exitTimer = 0;                                          // seconds since the back key's warning
  bool blocked = false;
  int holds = 0;
};

}  // namespace Varrow
