/*
 * Installs the fake plug-in before the receiver starts, because member initialisers run ahead of
 * the constructor's body; Deliver runs frames so that messages arrive.
 */
#pragma once

#include "game/services/bridge/nimbra_receiver.h"
#include "support/engine_test.h"
#include "support/fake_plugin.h"

// A running receiver with a fake plug-in behind it.
class BridgeFixture : public EngineTest {
 protected:
  BridgeFixture() { Nimbra::NimbraReceiver::OnInitialize(); }

  void Deliver(std::string message, std::optional<std::string> payload = {}) {
    FakePlugin::Send(std::move(message), std::move(payload));
    RunFrames();
  }

  std::shared_ptr<FakePlugin> plugin = FakePlugin::Install();
};
