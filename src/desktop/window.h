#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string_view>

struct SDL_Window;

// The window's icon, which no asset refers to: only the shell loads it.
inline constexpr std::string_view kWindowIcon = "Art/Brand/app_icon";

// A window of its own that tells the player why the game cannot go on, for a fault that they may mend, such as a home
// folder that cannot be used. Returns once it is closed, or at once where there is no display to show it on.
void ShowErrorWindow(std::string_view text);

// The game's window, which the engine draws into for as long as it lives.
class Window {
 public:
  // Without a size it is the largest portrait window that sits well on the screen. Throws a LaunchError when there is
  // no display.
  explicit Window(std::optional<glm::ivec2> size);
  ~Window();

  // From the window system's points, which are larger than pixels on a high-DPI display.
  glm::vec2 ToPixels(int x, int y) const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
};
