#pragma once

#include <string_view>

#include "game/data/game_feature.h"
#include "game/data/mission_type.h"
#include "game/services/bridge/game_analytics_enums.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/logic/analytics_names.h"

// All that the game reports about itself. A sender tells both analytics services, each in its own form. The reports
// built on them rely on every name and order, odd ones included.
namespace Zyl::Analytics {

using Nimbra::GameAnalytics::ProgressionStatus;
using Nimbra::GeneralAnalytics::Provider;

void OnInitilize();
void AddConsoleCommands();

namespace Buissness {
// `amount` is the price, which travels in hundredths.
void NewEvent(CardType cardType, Place itemType, std::string_view itemId, std::string_view currency, float amount);
}  // namespace Buissness

namespace Resource {
void Source(Place itemType, std::string_view itemId, ResourceCurrency currency, float amount);
void Sink(Place itemType, std::string_view itemId, ResourceCurrency currency, float amount);
}  // namespace Resource

namespace Progression {
void NewEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02 = {},
              std::string_view progression03 = {}, int value = 0);
}  // namespace Progression

namespace Design {

enum class MissionCatergory { Dailies = 0, Weeklies = 1, Achievements = 2, ServerLaunch = 3 };
enum class DailyRewardCatergory { Daily = 0, RookieLogin = 1 };

void Mission(MissionCatergory category, Varrow::MissionType type, std::string_view targetValue);
void DailyReward(DailyRewardCatergory category, int day);
void PlayerLevelUp(int level);
void Tutorial(Varrow::GameFeature feature, Varrow::TutorialStep step, bool isLastStep);
void PlayerEvolve(std::string_view evolveId);
void PlayerUpgrade(std::string_view upgradeId);
void RateUs(int currentRate);
void SkipIntroVideo(float playSeconds);
void StartSession(int chapterNumber, int installDay);

// Only the first event of that name in a run is sent, and only to the given providers.
void NewUniqueEvent(Provider providers, std::string_view eventName, Nimbra::Params params = {});

}  // namespace Design
}  // namespace Zyl::Analytics
