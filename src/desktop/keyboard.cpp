/*
 * Turns keyboard events into input for the game. Each event goes to steering first, which follows
 * presses and releases through the set of held keys; the back and editing keys then act on presses
 * alone.
 */
#include "desktop/keyboard.h"

#include <SDL.h>

#include <algorithm>

#include "engine/canvas/input.h"

namespace {

struct SteeringKeys {
  SDL_Scancode letter;  // by its place, so that it suits every keyboard layout
  SDL_Scancode arrow;
  Vec2 direction;
};

constexpr SteeringKeys kSteeringKeys[] = {
    {SDL_SCANCODE_W, SDL_SCANCODE_UP, {0, 1}},
    {SDL_SCANCODE_A, SDL_SCANCODE_LEFT, {-1, 0}},
    {SDL_SCANCODE_S, SDL_SCANCODE_DOWN, {0, -1}},
    {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT, {1, 0}},
};

constexpr std::pair<SDL_Keycode, Input::Key> kEditingKeys[] = {
    {SDLK_RETURN, Input::Key::Enter},  {SDLK_KP_ENTER, Input::Key::Enter}, {SDLK_BACKSPACE, Input::Key::Backspace},
    {SDLK_DELETE, Input::Key::Delete}, {SDLK_LEFT, Input::Key::Left},      {SDLK_RIGHT, Input::Key::Right},
    {SDLK_HOME, Input::Key::Home},     {SDLK_END, Input::Key::End},
};

}  // namespace

void Keyboard::Handle(const SDL_KeyboardEvent& event) {
  Steer(event);
  if (event.type != SDL_KEYDOWN) return;
  if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) Input::Back();
  // Repeats pass here, unlike for the back key, so holding Backspace goes on deleting.
  for (const auto& [code, key] : kEditingKeys) {
    if (event.keysym.sym == code) Input::PressKey(key);
  }
}

void Keyboard::Steer(const SDL_KeyboardEvent& event) {
  const SDL_Scancode code = event.keysym.scancode;
  const auto steers = [code](const SteeringKeys& keys) { return code == keys.letter || code == keys.arrow; };
  if (std::ranges::none_of(kSteeringKeys, steers)) return;
  // A repeated press is in the set already, and a release after `ForgetHeldKeys` finds nothing to
  // erase; neither changes the steering.
  const bool changed = event.type == SDL_KEYDOWN ? held.insert(code).second : held.erase(code) > 0;
  if (!changed) return;

  Vec2 direction{0};
  for (const SteeringKeys& keys : kSteeringKeys) {
    // A letter and its arrow count once, and opposite keys cancel out. W with D sums to (1, 1),
    // which is normalized so that a diagonal is no stronger than a single direction.
    if (held.contains(keys.letter) || held.contains(keys.arrow)) direction += keys.direction;
  }
  Input::Steer(Math::Normalized(direction));
}
