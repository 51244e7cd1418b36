#pragma once

#include <string_view>

// All that a shell needs of the game.
namespace Boot {

inline constexpr std::string_view kFirstScene = "boot";

// Makes every class of the engine and the game known to the resource folder.
void RegisterTypes();

// Runs the start-up hooks and loads the scene. Any other scene than the first gets the game's services, but none of
// its screens.
void Start(std::string_view scene = kFirstScene);

}  // namespace Boot
