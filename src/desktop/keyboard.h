#pragma once

#include <set>

struct SDL_KeyboardEvent;

// Turns keys into the back key, steering and the editing keys of input fields.
class Keyboard {
 public:
  void Handle(const SDL_KeyboardEvent& event);
  // For when the window stops hearing of keys, and so would never learn that they were let go.
  void ForgetHeldKeys() { held.clear(); }

 private:
  void Steer(const SDL_KeyboardEvent& event);

  std::set<int> held;  // steering keys, by scancode
};
