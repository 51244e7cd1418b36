#include "game/screens/boot/loading.h"

#include "engine/canvas/canvas.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/popup_confirm.h"
#include "game/profile/profile_storage.h"
#include "game/screens/boot/popup_loading.h"
#include "game/services/logic/analytics.h"

namespace Varrow::Loading {
namespace {

using Quorvel::GameManager;

constexpr double kShortestShow = 3;  // seconds since the start

Update update = Update::Null;
int count = 0;
Ref<Popup_Loading> instance;

void Report(std::string_view event) {
  Zyl::Analytics::Design::NewUniqueEvent(Zyl::Analytics::Provider::Default, event);
}

// The notice has been read once it has left the screen, however it went: by its OK or the back key, or closed by the
// game with every popup and no answer heard, as at a battle's end, or its object gone. A quit or a kill while it is
// on screen leaves it owed, for the next start to tell again.
class NoticeOnScreen final : public Component {
 private:
  void OnUpdate() override {
    if (!GameManager::IsOpen(Get<Quorvel::GameState>())) Read();
  }
  void OnApplicationQuit() override {
    OnUpdate();
    quitting = true;
  }
  void OnDestroyed() override {
    if (!quitting) Read();
  }
  void Read() {
    if (!std::exchange(read, true)) Profile::NoticeRead();
  }

  bool quitting = false;
  bool read = false;
};

// The cover that a forced update keeps must not hide what became of the player's save: the notice comes over it. It
// is told again at every start until the player has closed it.
void ShowLoadNotice() {
  constexpr int kAboveTheCover = 101;
  const std::optional<std::string> text = Profile::LoadNotice();
  if (!text) return;
  const Ref<Quorvel::Popup_Confirm> notice = GameManager::OpenPopup<Quorvel::Popup_Confirm>();
  notice->Setup(true, false, [](bool) { Profile::NoticeRead(); })->SetText(*text, {})->SetDecoration(1);
  notice->GetNode()->Add<NoticeOnScreen>();
  if (instance) notice->GetNode()->Add<Canvas>()->SetOrder(kAboveTheCover);
}

Task<> CloseAfterLoading() {
  co_await RealSeconds(0.1f);
  update = static_cast<Update>(Nimbra::GeneralAnalytics::RemoteConfig::Get("update", 0));
  const double early = kShortestShow - Time::Real();
  if (early > 0) co_await RealSeconds(static_cast<float>(early));
  Hide();
  ShowLoadNotice();
}

}  // namespace

void OnRuntimeInitialize() {
  Show();
  Quorvel::Loader::OnLoadCompleted().Subscribe([] { CloseAfterLoading(); });
}

void Show() {
  ++count;
  if (instance) return;
  instance = GameManager::OpenPopup<Popup_Loading>();
  Report("app_loading_open");
}

void Hide() {
  if (!instance || update == Update::Force || --count > 0) return;
  GameManager::Back(std::exchange(instance, nullptr));
  Report("app_loading_closed");
}

bool IsOpen() { return instance != nullptr; }

Update DemandedUpdate() { return update; }

}  // namespace Varrow::Loading
