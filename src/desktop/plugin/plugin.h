#pragma once

#include <filesystem>
#include <memory>

// The desktop's stand-in for the phone's native plug-in. It uses no network and no money.
namespace Plugin {

class Host;

void RegisterTypes();

// Puts it behind the bridge, before the game starts. It keeps its files in `folder`, which must exist.
std::shared_ptr<Host> Install(const std::filesystem::path& folder);

}  // namespace Plugin
