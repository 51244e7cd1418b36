#include "game/framework/states/game_manager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input.h"
#include "engine/render/camera.h"
#include "game/framework/states/popup_cover.h"

namespace Quorvel {
namespace {

struct State {
  std::vector<std::string> typeStack;       // the current screen's class first
  std::vector<Ref<GameState>> stateStack;   // the top popup first
  std::vector<Ref<GameState>> shownPopups;  // also those that are still fading out
  std::string statesPath = "States/";
  Ref<Canvas> canvas;
  Ref<GameState> current;
  Event<Ref<GameState>> onOpenState;
  Event<Ref<GameState>> onBackButton;
  // Each screen and popup that has been opened keeps its template, so that it opens again without being read afresh.
  std::unordered_map<std::string, Template<GameState>> templates;
};

State& GetState() {
  static State& state = *new State;
  return state;
}

// A popup that someone destroyed without closing it leaves the stack here.
std::vector<Ref<GameState>>& OpenPopups() {
  std::erase(GetState().stateStack, nullptr);
  return GetState().stateStack;
}

Template<GameState> TemplateOf(const std::string& className) {
  const std::string path = GetState().statesPath + className;
  auto& templates = GetState().templates;
  if (const auto kept = templates.find(path); kept != templates.end()) return kept->second;
  Template<GameState> loaded = Assets::LoadTemplate<GameState>(path);
  if (loaded) templates.emplace(path, loaded);
  return loaded;
}

// The drawing that fills a screen and hides what is behind it.
Ref<Image> BackdropOf(const Node& screen) {
  for (Node* child : screen.Children()) {
    if (const Ref<Image> image = child->Get<Image>(); image && image->Opaque()) return image;
  }
  return nullptr;
}

// The parent it belongs under; none for one that is no UI object or brings its own canvas.
Ref<Node> HomeOf(const GameState& state) {
  const Ref<Canvas> canvas = GetState().canvas;
  return canvas && state.GetLayoutRect() && !state.Get<Canvas>() ? canvas->GetNode() : nullptr;
}

// On unscaled time: the battle's popups close while the time scale is 0.
void Dismiss(Ref<GameState> state) {
  if (!state) return;
  const float delay = state->PreClose();
  if (state) state->GetNode()->Destroy(delay, Clock::Unscaled);
}

// A popup that shows a canvas of its own stays in sight: the loading cover, which lies above all, or one that holds
// the tutorial panel in play, which points into it.
bool LiftsItself(const GameState& popup) { return !!popup.GetNode()->GetInChildren<Canvas>(); }

// Only the top popup can be answered, so only it shows: those under it wait out of sight and reach until they are on
// top again. Popups that are closing keep the look they had.
void ShowOnlyTheTop() {
  const std::vector<Ref<GameState>>& popups = OpenPopups();
  for (size_t i = 0; i < popups.size(); ++i) {
    const bool covered = i > 0 && !LiftsItself(*popups[i]);
    if (const Ref<PopupCover> cover = popups[i]->Get<PopupCover>()) {
      cover->SetCovered(covered);
    } else if (covered) {
      popups[i]->GetNode()->Add<PopupCover>()->SetCovered(true);
    }
  }
}

bool Unstack(Ref<GameState> popup) {
  if (std::erase(OpenPopups(), popup) == 0) return false;
  // One that leaves while it is still coming back into sight, as under an answer that closes it, leaves unseen.
  if (const Ref<PopupCover> cover = popup->Get<PopupCover>(); cover && !cover->InFullSight()) cover->SetCovered(true);
  Dismiss(popup);
  return true;
}

void SinkBelowPopups(Node& screen) {
  for (const Ref<GameState>& popup : GetState().shownPopups) {
    if (!popup || popup->GetNode()->Parent() != screen.Parent()) continue;
    const int index = popup->GetNode()->SiblingIndex();
    if (index < screen.SiblingIndex()) screen.SetSiblingIndex(index);
  }
}

Ref<GameState> ShowScreen(const Template<GameState>& source) {
  // Cloned in place, so that its parts know their sizes when they are created.
  const Ref<GameState> screen = Clone(source, HomeOf(*source.Source()));
  GetState().current = screen;
  SinkBelowPopups(*screen->GetNode());
  GameManager::AttachState(screen);
  GameManager::OnOpenState().RaiseGuarded(screen);
  return screen;
}

}  // namespace

bool GameManager::PrepareAhead(const std::string& className) {
  const Ref<GameState> current = CurrentState();
  const Ref<Image> place = current ? BackdropOf(*current->GetNode()) : nullptr;
  if (!place) return false;
  const Template<GameState> source = TemplateOf(className);
  if (const Ref<Image> backdrop = source ? BackdropOf(*source->GetNode()) : nullptr)
    backdrop->PrepareIn(place->GetRect());
  return true;
}

void GameManager::PreparePopupAhead(const std::string& className) {
  const Template<GameState> source = TemplateOf(className);
  const Ref<Node> home = source ? HomeOf(*source.Source()) : nullptr;
  if (!home) return;
  const Ref<Node> stand = Node::Create("prepared " + className, home);
  stand->SetActive(false);
  const Ref<LayoutRect> place = stand->Add<LayoutRect>();
  Clone(source, stand);
  Canvas::PrepareHidden(*place);
  stand->DestroyImmediately();
}

namespace {

Ref<GameState> Top() {
  const Ref<GameState> popup = GameManager::CurrentPopup();
  return popup ? popup : GameManager::CurrentState();
}

}  // namespace

Ref<GameState> GameManager::OpenState(const std::string& className, bool resetStack) {
  const Template<GameState> source = TemplateOf(className);
  if (!source) {
    Log::Error("GameManager could not find {}", className);
    return nullptr;
  }
  Dismiss(CurrentState());
  std::vector<std::string>& history = GetState().typeStack;
  const std::string name = className;  // it may be an entry of the history
  if (resetStack) history.clear();
  if (history.empty() || history.front() != name) history.insert(history.begin(), name);
  return ShowScreen(source);
}

Ref<GameState> GameManager::OpenPopup(const std::string& className) {
  const Template<GameState> source = TemplateOf(className);
  if (!source) Log::Error("game could not find {}", className);
  return OpenPopupFrom(source.Source());
}

Ref<GameState> GameManager::OpenPopupFrom(Ref<GameState> source) {
  if (!source) return nullptr;
  const Ref<GameState> popup = Clone(source, HomeOf(*source));
  OpenPopups().insert(GetState().stateStack.begin(), popup);
  std::erase(GetState().shownPopups, nullptr);
  GetState().shownPopups.push_back(popup);
  Assets::ReleaseUnused();
  AttachState(popup);
  ShowOnlyTheTop();
  OnOpenState().RaiseGuarded(popup);
  return popup;
}

Ref<GameState> GameManager::CloseCurrentState() {
  std::vector<std::string>& history = GetState().typeStack;
  if (history.size() > 1) {
    history.erase(history.begin());
    Dismiss(CurrentState());
    ShowScreen(TemplateOf(history.front()));
  }
  return CurrentState();
}

bool GameManager::ClosePopup(Ref<GameState> popup) {
  if (!Unstack(popup)) return false;
  ShowOnlyTheTop();
  return true;
}

// Those closed together leave as they are, without showing again on the way.
int GameManager::CloseTopPopups(bool all) {
  while (Unstack(CurrentPopup()) && all) {
  }
  ShowOnlyTheTop();
  return static_cast<int>(OpenPopups().size());
}

void GameManager::Back(Ref<GameState> state) {
  if (!IsOpen(state)) return;
  if (!ClosePopup(state)) CloseCurrentState();
  const Ref<GameState> top = Top();
  if (!top) return;  // a popup can open before any screen
  top->PreOpen();
  OnBackButton().Raise(top);
}

void GameManager::AttachState(Ref<GameState> state) {
  if (!state) return;
  if (const Ref<Node> home = HomeOf(*state)) {
    state->GetNode()->SetParent(home);
  } else if (const Ref<Canvas> own = state->Get<Canvas>(); own && !own->IsOverlay() && !own->GetCamera()) {
    own->SetCamera(Camera::Main());
  }
  state->PreOpen();
}

void GameManager::RaiseAboveScreens(Node& node) {
  node.SetAsLastSibling();
  SinkBelowPopups(node);
}

Ref<GameState> GameManager::CurrentState() { return GetState().current; }
Ref<GameState> GameManager::CurrentPopup() { return OpenPopups().empty() ? nullptr : OpenPopups().front(); }
std::vector<Ref<GameState>> GameManager::Popups() { return OpenPopups(); }
const std::vector<std::string>& GameManager::History() { return GetState().typeStack; }
bool GameManager::IsEmpty() { return !Top() && History().empty(); }

bool GameManager::IsOpen(Ref<GameState> state) {
  return state && (state == CurrentState() || std::ranges::count(OpenPopups(), state) > 0);
}

Ref<Canvas> GameManager::GetCanvas() { return GetState().canvas; }
void GameManager::SetCanvas(Ref<Canvas> canvas) { GetState().canvas = canvas; }
const std::string& GameManager::StatesPath() { return GetState().statesPath; }
void GameManager::SetStatesPath(std::string folder) { GetState().statesPath = std::move(folder); }

Event<Ref<GameState>>& GameManager::OnOpenState() { return GetState().onOpenState; }
Event<Ref<GameState>>& GameManager::OnBackButton() { return GetState().onBackButton; }

void GameManager::OnLateUpdate() {
  ShowOnlyTheTop();  // after a popup that was destroyed without being closed
  if (!Input::BackPressed()) return;
  if (const Ref<GameState> top = Top()) top->Back();
}

void GameCanvas::OnCreate() {
  if (const Ref<Canvas> canvas = Get<Canvas>()) GameManager::SetCanvas(canvas);
}

}  // namespace Quorvel
