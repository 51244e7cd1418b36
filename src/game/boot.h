#pragma once

#include <span>

#include "engine/runtime/application.h"

// All that a shell needs of the game.
namespace Boot {

inline constexpr std::string_view kFirstScene = "boot";

// Makes every class of the engine and the game known to the resource folder.
void RegisterTypes();

// The start-up hooks, in the order they run.
std::span<const StartHook> Hooks();

}  // namespace Boot
