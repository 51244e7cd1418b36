/*
 * Builds the scene, the audio player and the receiver in the constructor, and leaves the plug-in
 * to `Install`, so that a test can first choose options or put files in the folder.
 */
#pragma once

#include <fstream>

#include "desktop/plugin/plugin.h"
#include "desktop/plugin/plugin_host.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/files.h"
#include "engine/render/display.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/states/game_manager.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "support/game_test.h"

// The stand-in behind a running receiver, with a canvas for popups.
class PluginFixture : public GameTest {
 protected:
  PluginFixture() {
    Plugin::RegisterTypes();
    Display::SetWindowSize(720, 1280);
    create_directories(folder);
    Spawn(R"({"Canvas": {}, "GameCanvas": {}, "GameManager": {}})");
    Quorvel::Audio::AudioPlayer::OnInitialize();
    Nimbra::NimbraReceiver::OnInitialize();
  }

  void Install(std::string_view options = "{}") {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // plug-in is installed.
    std::ofstream(folder / "options.json") << options;
    host = Plugin::Install(folder);
  }

  std::string FileText(const char* name) const { return BytesToText(Files::Read(folder / name).bytes); }

  // Initialized before the constructor's body, which creates the folder.
  const std::filesystem::path folder = Home() / "plugin";
  std::shared_ptr<Plugin::Host> host;
};
