#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "game/boot.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/states/game_manager.h"
#include "support/ui_test.h"

// Base of tests that show parts and popups of the shipped assets on an empty canvas, without starting the game.
class WidgetTest : public UiTest {
 protected:
  WidgetTest() {
    Boot::RegisterTypes();
    UseAssets("assets");
    UseAssets("tests/fixtures/widgets");
    Quorvel::Localization::LocalKit::Load();
    Quorvel::Audio::AudioPlayer::OnInitialize();
    Quorvel::GameManager::SetCanvas(canvas->Get<Canvas>());
  }

  // Of the shallowest label of that name.
  static std::string TextOf(Ref<Node> within, std::string_view name) {
    return within->FindDescendant(name)->Get<Text>()->GetText();
  }
};
