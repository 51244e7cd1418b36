/*
 * Turns each game event into two reports: a named event with key and value pairs for general
 * analytics, and a GameAnalytics call in that service's own form. Enumerators travel as text, so
 * renaming one changes what is sent. No state is kept between calls except the set of names in
 * NewUniqueEvent, which reports to general analytics alone.
 */
#include "game/services/logic/analytics.h"

#include <set>

#include "engine/core/format.h"
#include "game/framework/ext/common_ex.h"
#include "game/services/bridge/game_analytics.h"

namespace Zyl::Analytics {
namespace {

namespace GameAnalytics = Nimbra::GameAnalytics;
using GameAnalytics::ResourceFlowType;

// Used for flows, statuses, categories, types, features and steps: ServerLaunch becomes
// "serverlaunch". Places, currencies and card types skip it and keep their spelling, as in
// "goldKey".
std::string LowerName(Enumeration auto value) { return Strings::ToLower(EnumName(value)); }

void LogEvent(std::string_view eventName, Nimbra::Params params) {
  Nimbra::GeneralAnalytics::LogEvent(Provider::Default, eventName, params);
}

// The amount goes out as given for both flows, so only the flow tells a grant from a spending. The
// two services take the same values in a different order.
void SendResource(ResourceFlowType flow, Place itemType, std::string_view itemId, ResourceCurrency currency,
                  float amount) {
  const std::string place = EnumName(itemType);
  const std::string resource = EnumName(currency);
  LogEvent("Resources", {"flowType", LowerName(flow), "itemType", place, "itemId", itemId, "resourceCurrency", resource,
                         "amount", amount});
  GameAnalytics::AddResourceEvent(flow, resource, amount, place, itemId);
}

}  // namespace

void Buissness::NewEvent(CardType cardType, Place itemType, std::string_view itemId, std::string_view currency,
                         float amount) {
  const std::string card = EnumName(cardType);
  const std::string place = EnumName(itemType);
  // A price of 2.5 becomes 250, and both services get this same whole number. It has to fit an
  // int, which ends at a price of about 21.4 million.
  const int hundredths = Quorvel::CommonEx::ToInt(amount * 100);
  LogEvent("Business",
           {"cardType", card, "itemType", place, "itemId", itemId, "currency", currency, "amount", hundredths});
  GameAnalytics::AddBusinessEvent(currency, hundredths, place, itemId, card);
}

void Resource::Source(Place itemType, std::string_view itemId, ResourceCurrency currency, float amount) {
  SendResource(ResourceFlowType::Source, itemType, itemId, currency, amount);
}

void Resource::Sink(Place itemType, std::string_view itemId, ResourceCurrency currency, float amount) {
  SendResource(ResourceFlowType::Sink, itemType, itemId, currency, amount);
}

// Levels left out are still sent, as empty texts, and the value is sent as a score even when it is
// the default 0.
void Progression::NewEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                           std::string_view progression03, int value) {
  LogEvent("Progression", {"progressionStatus", LowerName(status), "progression01", progression01, "progression02",
                           progression02, "progression03", progression03, "value", value});
  GameAnalytics::AddProgressionEventWithScore(status, progression01, progression02, progression03, value);
}

// The colons divide the design event's name into levels, so a colon inside targetValue would add
// one.
void Design::Mission(MissionCatergory category, Varrow::MissionType type, std::string_view targetValue) {
  LogEvent("Mission", {"type", LowerName(category), "taskId", LowerName(type), "targetValue", targetValue});
  GameAnalytics::AddDesignEvent(Format("Mission:{0}:{1}:{2}", LowerName(category), LowerName(type), targetValue));
}

// General analytics gets this under the name "Mission" too, where the "day" key sets it apart from
// a real mission. GameAnalytics gets a name of its own: day 3 of RookieLogin is
// "DailyReward:rookielogin:3".
void Design::DailyReward(DailyRewardCatergory category, int day) {
  LogEvent("Mission", {"type", LowerName(category), "day", ToText(day)});
  GameAnalytics::AddDesignEvent(Format("DailyReward:{0}:{1}", LowerName(category), day));
}

void Design::PlayerLevelUp(int level) {
  LogEvent("PlayerLevelUp", {"levelNumber", level});
  GameAnalytics::AddDesignEvent(Format("PlayerLevelUp:{0}", level));
}

void Design::Tutorial(Varrow::GameFeature feature, Varrow::TutorialStep step, bool isLastStep) {
  LogEvent("Tutorial",
           {"feature", LowerName(feature), "step", LowerName(step), "complete", isLastStep ? "true" : "false"});
  GameAnalytics::AddDesignEvent(Format("Tutorial:{0}:{1}:{2}", LowerName(feature), LowerName(step), isLastStep));
}

void Design::PlayerEvolve(std::string_view evolveId) {
  LogEvent("PlayerEvolve", {"evolveId", evolveId});
  GameAnalytics::AddDesignEvent(Format("PlayerEvolve:{0}", evolveId));
}

void Design::PlayerUpgrade(std::string_view upgradeId) {
  LogEvent("PlayerUpgrade", {"upgradeId", upgradeId});
  GameAnalytics::AddDesignEvent(Format("PlayerUpgrade:{0}", upgradeId));
}

void Design::RateUs(int currentRate) {
  LogEvent("Rate", {"rateValue", currentRate});
  GameAnalytics::AddDesignEvent(Format("Rate:{0}", currentRate));
}

void Design::SkipIntroVideo(float playSeconds) {
  LogEvent("SkipVideoIntro", {"playTime", playSeconds});
  GameAnalytics::AddDesignEvent(Format("SkipVideoIntro:{0}", playSeconds));
}

// The install day comes first in the event's name, though it is the second parameter:
// StartSession(4, 2) sends "StartSession:2:4".
void Design::StartSession(int chapterNumber, int installDay) {
  LogEvent("StartSession", {"installDay", installDay, "chapterNumber", chapterNumber});
  GameAnalytics::AddDesignEvent(Format("StartSession:{0}:{1}", installDay, chapterNumber));
}

void Design::NewUniqueEvent(Provider providers, std::string_view eventName, Nimbra::Params params) {
  static std::set<std::string> uniques;
  // emplace reports true only for a name not yet in the set. The name alone counts, so a repeat
  // with other parameters or for another provider is dropped.
  if (uniques.emplace(eventName).second) Nimbra::GeneralAnalytics::LogEvent(providers, eventName, params);
}

}  // namespace Zyl::Analytics
