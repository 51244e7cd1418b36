#include "game/boot.h"

#include <vector>

#include "game/framework/audio/audio_manager.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/audio/types.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/storage/types.h"

namespace Boot {
namespace {

// In the order that "help" lists them. Of two commands with the same words, the first answers.
void AddConsoleCommands() {}

}  // namespace

void RegisterTypes() {
  Application::RegisterEngineTypes();
  RegisterStorageTypes();
  RegisterAudioTypes();
}

std::span<const StartHook> Hooks() {
  using enum StartPhase;
  using namespace Quorvel;
  static const std::vector<StartHook> hooks{
      {CodeLoaded, AddConsoleCommands},

      {BeforeSplash, Loader::LogVersion},

      {AfterFirstScene, Loader::Create},
      {AfterFirstScene, Quorvel::Audio::AudioPlayer::OnInitialize},
      {AfterFirstScene, AudioManager::OnInitialize},
  };
  return hooks;
}

}  // namespace Boot
