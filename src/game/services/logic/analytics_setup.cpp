/*
 * Starts both analytics services and adds console commands that send test events. General
 * analytics starts first; GameAnalytics then gets its keys, user id and lists of allowed names
 * through a builder, which must be filled before Initialize. Those lists come from the same enums
 * the senders take their names from, so the two cannot drift apart.
 */
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/data/config/config.h"
#include "game/framework/ext/common_ex_texts.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/storage/core.h"
#include "game/services/bridge/game_analytics.h"
#include "game/services/logic/analytics.h"

namespace Zyl::Analytics {
namespace {

namespace GameAnalytics = Nimbra::GameAnalytics;
namespace GeneralAnalytics = Nimbra::GeneralAnalytics;

// An enumerator added to the enum is declared to the service with no change here.
template <Enumeration E>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
  return names;
}

// Turns a name typed in the console into its status. An unknown one throws, and as this runs while
// the arguments of NewEvent are prepared, nothing has been sent by then.
ProgressionStatus ParseStatus(const std::string& name) {
  const EnumTable::Entry* status = Quorvel::CommonEx::FindEnumerator(EnumTable::Of<ProgressionStatus>(), name);
  if (!status) throw std::invalid_argument("There is no progression status " + name);
  return static_cast<ProgressionStatus>(status->value);
}

void TestBuissnessEvent() { Buissness::NewEvent(CardType::none, Place::none, "test_item", "test_currency", 0); }

// Grants and spends the same 100 gems, so the pair leaves the reported balance even.
void TestResourceEvent() {
  Resource::Source(Place::none, "test_item", ResourceCurrency::gem, 100);
  Resource::Sink(Place::none, "test_item", ResourceCurrency::gem, 100);
}

void TestProgressionEvent(const std::string& status, std::string_view first, std::string_view second,
                          std::string_view third) {
  Progression::NewEvent(ParseStatus(status), first, second, third);
}

// Calls both services directly, without a sender from Design.
void TestDesignEvent() {
  GeneralAnalytics::LogEvent(Provider::Default, "test_event");
  GameAnalytics::AddDesignEvent("test_event:0");
}

}  // namespace

void OnInitilize() {
  GeneralAnalytics::Initialize();

  const Model::GameAnalyticsKey& keys = Config::ApiKeys().gameAnalytics;
  GameAnalytics::Builder builder(keys.gameKey, keys.secretKey);
  builder.SetUserId(Quorvel::Core::DeviceId())
      .ConfigureResourceCurrencies(NamesOf<ResourceCurrency>())
      .ConfigureItemTypes(NamesOf<Place>())
      .ConfigureCustomDimensions01(NamesOf<Market>());
  GameAnalytics::Initialize(builder, [] {
    Log::Info("GameAnalytics Initialized.");
    // Set in the callback, once the service is ready. The value is one of the Market names
    // declared to the builder above.
    GameAnalytics::SetCustomDimension01(EnumName(Market::googleplay));
  });
}

void AddConsoleCommands() {
  using Quorvel::ConsoleCommands::Add;
  Add({"event", "biz", "Test game analytics event (Buissness Event)"}, TestBuissnessEvent);
  Add({"event", "res", "Test game analytics event (Resource Event for gem)"}, TestResourceEvent);
  Add({"event", "prog", "Test game analytics event (Progression Event)"}, TestProgressionEvent);
  Add({"event", "design", "Test game analytics event (Design Event)"}, TestDesignEvent);
}

}  // namespace Zyl::Analytics
