/*
 * Keeps a config's player data in SecurePrefs. Loading and saving share the key from the
 * instance's DataKey, so LoadData reads what SaveData wrote.
 */
#pragma once

#include "game/framework/storage/secure_prefs.h"
#include "game/framework/storage/static_config.h"

namespace Quorvel {

template <class T, class Data>
Data StaticConfig<T, Data>::LoadData(Data defaultValue) {
  return SecurePrefs::GetObject(Instance().DataKey(), std::move(defaultValue));
}

template <class T, class Data>
void StaticConfig<T, Data>::SaveData(const Data& value) {
  SecurePrefs::SetObject(Instance().DataKey(), value);
}

}  // namespace Quorvel
