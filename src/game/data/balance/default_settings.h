#pragma once

#include <string_view>

namespace BalanceKit {
struct BalanceSetting;
}

namespace BalanceKit::BalanceUtils {

inline constexpr std::string_view DEFAULT_SETTING_PATH = "BalanceKit/BalanceSettings/DefaultBalanceSettings";
inline constexpr std::string_view LogPrefix = "[Balance Kit] - ";

// The tables behind every lookup, loaded on first use. Without the asset they are a new record's.
BalanceSetting& DefaultSettings();
// Loads them unless they are loaded. They stay for the run, so the rows that lookups hand out never dangle.
void LoadDefaultSettings();

}  // namespace BalanceKit::BalanceUtils
