/*
 * Lists the settings under the names they carry in the JSON for the plug-in, and holds the one
 * helper behind the list setters.
 */
#include "game/services/bridge/game_analytics_builder.h"

#include "engine/assets/fields.h"

namespace Nimbra::GameAnalytics {

// The quoted names are what the receiver reads, so renaming a member must not change them.
void Builder::Describe(Fields& fields) {
  fields("gameKey", gameKey);
  fields("secretKey", secretKey);
  fields("userId", userId);
  fields("buildVersion", buildVersion);
  fields("resourceCurrencies", resourceCurrencies);
  fields("resourceItemTypes", resourceItemTypes);
  fields("customDimensions01", customDimensions01);
  fields("customDimensions02", customDimensions02);
  fields("customDimensions03", customDimensions03);
  fields("infoLog", infoLog);
  fields("verboseLog", verboseLog);
  fields("submitEngineDebug", submitEngineDebug);
  fields("submitEngineInfo", submitEngineInfo);
  fields("submitEngineWarning", submitEngineWarning);
  fields("submitEngineError", submitEngineError);
  fields("submitEngineCritical", submitEngineCritical);
}

// Copies the names to the end, keeping their order and any duplicates: USD, then USD and EUR,
// gives three entries.
Builder& Builder::Append(Names& list, const Names& more) {
  list.insert(list.end(), more.begin(), more.end());
  return *this;
}

}  // namespace Nimbra::GameAnalytics
