#pragma once

#include "game/data/balance/level_models.h"
#include "game/data/config/battle_config.h"
#include "game/data/config/gameplay_config.h"
#include "game/data/config/meta_config.h"
#include "game/data/config/notifications.h"
#include "game/data/config/service_config.h"
#include "game/framework/storage/static_config.h"

namespace Model {

// The rows that the test tools copy to spawn an enemy or a boss.
struct TestConfig {
  void Describe(Fields& fields);

  BalanceKit::WaveBalanceModel defaultWaveModel;
  BalanceKit::BossBalanceModel defaultBossModel;
};

}  // namespace Model

// "Configs/Config". Its `version` is also the layout version of the save file. What the setters change lasts for the
// run.
class Config final : public Quorvel::StaticConfig<Config> {
 public:
  static const Model::Notifications& Notifications() { return Instance().notifications; }
  static const Model::AdPlaces& AdPlaces() { return Instance().adPlaces; }
  static const Model::Gameplay& Gameplay() { return Instance().gameplay; }
  static const Model::Battle& CampaignBattleConfig() { return Instance().campaignMode; }
  static const Model::Battle& TrialBattleConfig() { return Instance().trialMode; }
  static const Model::MetaData& MetaData() { return Instance().meta; }
  static const Model::ApiKeys& ApiKeys() { return Instance().apiKeys; }
  static const Model::ProfilePreset& ProfilePreset() { return Instance().profilePreset; }
  static const Model::TestConfig& Test() { return Instance().test; }
  static const std::string& DebugAccessCode() { return Instance().debugAccessCode; }
  static bool TestMode() { return Instance().testMode; }
  static bool GodMode() { return Instance().godMode; }
  static bool DamageTextEffect() { return Instance().damageTextEffect; }

  static void SetNotifications(Model::Notifications value) { Instance().notifications = std::move(value); }
  static void SetTest(const Model::TestConfig& value) { Instance().test = value; }
  static void SetTestMode(bool value) { Instance().testMode = value; }
  static void SetGodMode(bool value) { Instance().godMode = value; }
  static void SetDamageTextEffect(bool value) { Instance().damageTextEffect = value; }

  // A setting of the device, kept across runs: it switches the debug console. Neither call loads the asset.
  static bool DebugMode();
  static void SetDebugMode(bool value);
  // What the switch does beyond keeping the setting, and what a run needs before it starts in debug mode. The debug
  // console sits above the data, so it installs both at start-up; until then the switch only keeps the setting.
  struct DebugSwitch {
    void (*switched)(bool on) = nullptr;
    void (*starting)() = nullptr;  // as the config loads
  };
  static void InstallDebugSwitch(const DebugSwitch& debugSwitch);

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void OnInitialize() override;

  Model::Notifications notifications;
  bool testMode = false;        // shows the test dashboards
  std::string debugAccessCode;  // ten digits that turn debug mode on when typed in the settings; empty for none
  bool godMode = true;
  bool damageTextEffect = true;
  Model::TestConfig test;
  Model::ApiKeys apiKeys;
  Model::ProfilePreset profilePreset;
  Model::MetaData meta;
  Model::Gameplay gameplay;
  Model::Battle campaignMode;
  Model::Battle trialMode;
  Model::AdPlaces adPlaces;
};
