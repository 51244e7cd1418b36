/*
 * Opens the game's SDL window and attaches it to the graphics, or throws a launch error that says
 * why there is no display. The video system is a member declared before the window, so it starts
 * first and shuts down last, and the graphics are detached before either goes. The window is
 * created hidden, then attached, given its smallest size and icon, and shown at the end.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "desktop/app_info.h"
#include "desktop/launch_error.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr float kShareOfScreen = 0.9f;  // leaves room for the title bar
constexpr int kIconSide = 128;

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

[[noreturn]] void ThrowNoDisplay(std::string_view reason) {
  throw LaunchError(
      fmt::format("no display to open a window on ({}); varrow-drive plays the game without one", reason));
}

glm::ivec2 SizeForScreen() {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return Display::WindowSize();
  // The smaller scale serves both sides, which keeps the proportions. A usable area of 1920 by
  // 1040 leaves 1728 by 936 to fit into, and on such a wide screen the height decides for a
  // portrait window.
  const Vec2 scale = Vec2(screen.w, screen.h) * kShareOfScreen / Canvas::kReferenceSize;
  return glm::round(Canvas::kReferenceSize * std::min(scale.x, scale.y));
}

void SetIcon(SDL_Window* window) {
  const Shared<Sprite> icon = Assets::Load<Sprite>(kWindowIcon);
  if (!icon) return;
  Bitmap bitmap = icon->Pixels(kIconSide, kIconSide);
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL keeps its own copy
  // for the window, so the surface can be freed right after.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), kIconSide, kIconSide, 32,
                                                            kIconSide * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
  if (!IsSet("SDL_VIDEODRIVER")) {
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) ThrowNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Needs the override priority: an empty SDL_VIDEODRIVER counts as unset here, but SDL would
    // still let it beat a weaker hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            x11 && wayland ? "x11,wayland"
                            : x11          ? "x11"
                                           : "wayland",
                            SDL_HINT_OVERRIDE);
  }
  // Must come before the subsystem starts, which is when SDL decides on its signal handlers and
  // the screensaver.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // Copied before SDL_Quit, which may clear the error. The shutdown is done here because a
    // constructor that throws does not get its destructor run.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    ThrowNoDisplay(reason);
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(std::optional<glm::ivec2> size) : window(nullptr, SDL_DestroyWindow) {
  const glm::ivec2 points = size ? *size : SizeForScreen();
  // Hidden at first: attaching may replace the system's window, which would flicker and lose the focus.
  window.reset(SDL_CreateWindow(DesktopAppInfo().productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                points.x, points.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) ThrowNoDisplay(SDL_GetError());
  Graphics::AttachWindow(window.get());
  // A window asked to be smaller than the limit keeps its size: 100 by 200 gives a minimum of 100
  // by 200, not 180 by 320.
  const glm::ivec2 smallest = glm::min(points, kSmallestWindow);
  SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
  SetIcon(window.get());
  SDL_ShowWindow(window.get());
}

Window::~Window() { Graphics::DetachWindow(); }

glm::vec2 Window::ToPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  // In a window 400 points and 800 pixels wide, x = 100 becomes 200. The lower bound of 1 avoids a
  // division by zero.
  return Vec2(x, y) * Display::WindowSize() / Vec2(glm::max(points, 1));
}

void ShowErrorWindow(std::string_view text) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  // A string_view need not end in a null character, which SDL's call relies on.
  const std::string message(text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Varrow can't start", message.c_str(), nullptr);
}
