#pragma once

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "game/framework/states/game_state.h"

namespace Quorvel {

// Owns the one current screen, the history of screens, and the stack of popups above. All of that is process-wide; the
// component only answers the back key.
class GameManager : public Component {
 public:
  static constexpr int kExecutionOrder = -1000;

  // These answer none, and log an error, when the template is missing. Open popups stay above a new screen.
  template <std::derived_from<GameState> T>
  static Ref<T> OpenState(bool resetStack = false) {
    return OpenState(TypeName<T>(), resetStack).template As<T>();
  }
  template <std::derived_from<GameState> T>
  static Ref<T> OpenPopup() {
    return OpenPopup(TypeName<T>()).template As<T>();
  }
  template <std::derived_from<GameState> T>
  static Ref<T> OpenPopup(const Template<T>& source) {
    return OpenPopupFrom(source.Source()).template As<T>();
  }
  // By class name, for callers that need not know the class.
  static Ref<GameState> OpenState(const std::string& className, bool resetStack = false);
  static Ref<GameState> OpenPopup(const std::string& className);

  // Reads the template of a screen ahead, and rasterises ahead its backdrop in the place of the current screen's, so
  // that its first opening needs neither. False, and nothing done, while the current screen has no backdrop.
  static bool PrepareAhead(const std::string& className);
  // Reads the template of a popup ahead and rasterises ahead what it draws as it comes to rest, from a copy laid out
  // where it would open but never switched on (so none of its parts runs), so that it opens without making them.
  static void PreparePopupAhead(const std::string& className);

  // Returns to the screen before, if there is one. Answers the current screen.
  static Ref<GameState> CloseCurrentState();
  // False when it is not open.
  static bool ClosePopup(Ref<GameState> popup);
  // The top popup, or all. Answers how many are left. A template, so that no pointer is taken for the flag.
  template <std::same_as<bool> Flag = bool>
  static int ClosePopup(Flag closeAll = false) {
    return CloseTopPopups(closeAll);
  }
  // One back step from an open popup or the current screen; anything else is ignored.
  static void Back(Ref<GameState> state);
  static void AttachState(Ref<GameState> state);
  // Draws another child of the canvas, such as a bar, above the screens and below the popups.
  static void RaiseAboveScreens(Node& node);
  // The scene's `T`, active or not; or else a new one, on an object of that name under the canvas.
  template <class T>
  static Ref<T> FindOrAddToCanvas() {
    if (const Ref<T> found = Scene::FindFirst<T>(Inactive::Include)) return found;
    return Node::Create(TypeName<T>(), GetCanvas() ? GetCanvas()->GetNode() : nullptr)->template Add<T>();
  }

  static Ref<GameState> CurrentState();
  static Ref<GameState> CurrentPopup();
  static std::vector<Ref<GameState>> Popups();       // top first
  static const std::vector<std::string>& History();  // class names, the current screen's first
  static bool IsEmpty();
  static bool IsOpen(Ref<GameState> state);  // the current screen, or a popup that is not closing

  static Ref<Canvas> GetCanvas();
  static void SetCanvas(Ref<Canvas> canvas);
  static const std::string& StatesPath();
  static void SetStatesPath(std::string folder);

  static Event<Ref<GameState>>& OnOpenState();
  static Event<Ref<GameState>>& OnBackButton();  // with what is on top after a back step

 protected:
  void OnLateUpdate() override;

 private:
  static Ref<GameState> OpenPopupFrom(Ref<GameState> source);
  static int CloseTopPopups(bool all);
};

// Registers the canvas on its object as the one that screens and popups are placed under.
class GameCanvas final : public Component {
 public:
  static constexpr int kExecutionOrder = -9999;

 private:
  void OnCreate() override;
};

}  // namespace Quorvel
