/*
 * Holds the one loaded settings asset for the whole run and loads it on first use.
 */
#include "game/data/balance/default_settings.h"

#include "engine/assets/assets.h"
#include "game/data/balance/balance_setting.h"

namespace BalanceKit::BalanceUtils {
namespace {

Shared<DefaultBalanceSettings>& Loaded() {
  // The holder is allocated and never deleted, so no destructor at exit can pull the tables from
  // under code still using them.
  static auto& asset = *new Shared<DefaultBalanceSettings>;
  return asset;
}

}  // namespace

BalanceSetting& DefaultSettings() {
  LoadDefaultSettings();
  return Loaded()->defaultSetting;
}

void LoadDefaultSettings() {
  if (!Loaded()) Loaded() = Assets::Load<DefaultBalanceSettings>(DEFAULT_SETTING_PATH);
  // Runs only if the load gave nothing; the new record then also stops later calls from trying the
  // load again.
  if (!Loaded()) Loaded() = MakeShared<DefaultBalanceSettings>();
}

}  // namespace BalanceKit::BalanceUtils
