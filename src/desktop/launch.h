#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Home;
struct LaunchOptions;

// The steps that every program which runs the game on a desktop takes, in this order.
namespace Launch {

// Runs a program's main function. What it throws becomes one line on standard error and the exit status 1.
int Guard(std::string_view program, const std::function<int()>& main);

// Makes every class known that files can name: the engine's, the game's and the shell's own.
void RegisterTypes();
// Throws a LaunchError for a missing folder or, unless the assets are only to be checked, a missing scene.
void MountAssets(const LaunchOptions& options);
// Prints every fault of the mounted assets. Answers whether all of them are mere warnings.
bool CheckAssets();
// Puts the desktop behind the platform's interfaces. Plug-ins register their classes with the bridge here, and keep
// their files in the home's plug-in folder.
void InstallServices(const Home& home, std::optional<std::string> notification);

}  // namespace Launch
