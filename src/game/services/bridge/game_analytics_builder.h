/*
 * Collects the game-analytics settings through setters that can be chained. Single values are
 * replaced by each call, while the Configure methods extend their lists. Initialize turns the
 * finished object into JSON through Describe and then hands it to the log forwarding as well.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

class Fields;

namespace Nimbra::GameAnalytics {

// The service's settings. It gets them as JSON.
class Builder {
 public:
  using Names = std::vector<std::string>;

  Builder() = default;
  // Inside the parentheses gameKey means the parameter, which hides the member, so the argument is
  // moved into the member.
  Builder(std::string gameKey, std::string secretKey) : gameKey(std::move(gameKey)), secretKey(std::move(secretKey)) {}

  // The comma assigns first and then yields *this, which is what the function returns for the next
  // call in the chain.
  Builder& SetUserId(std::string value) { return userId = std::move(value), *this; }
  Builder& SetBuildVersion(std::string value) { return buildVersion = std::move(value), *this; }
  Builder& SetInfoLog(bool on) { return infoLog = on, *this; }
  Builder& SetVerboseLog(bool on) { return verboseLog = on, *this; }
  Builder& SetSubmitEngineDebug(bool on) { return submitEngineDebug = on, *this; }
  Builder& SetSubmitEngineInfo(bool on) { return submitEngineInfo = on, *this; }
  Builder& SetSubmitEngineWarning(bool on) { return submitEngineWarning = on, *this; }
  Builder& SetSubmitEngineError(bool on) { return submitEngineError = on, *this; }
  Builder& SetSubmitEngineCritical(bool on) { return submitEngineCritical = on, *this; }

  // These add to their list.
  Builder& ConfigureResourceCurrencies(const Names& names) { return Append(resourceCurrencies, names); }
  Builder& ConfigureItemTypes(const Names& names) { return Append(resourceItemTypes, names); }
  Builder& ConfigureCustomDimensions01(const Names& names) { return Append(customDimensions01, names); }
  Builder& ConfigureCustomDimensions02(const Names& names) { return Append(customDimensions02, names); }
  Builder& ConfigureCustomDimensions03(const Names& names) { return Append(customDimensions03, names); }

  // A new setting must be listed there too, or it will be missing from the JSON.
  void Describe(Fields& fields);

  std::string gameKey;
  std::string secretKey;
  std::string userId;
  std::string buildVersion;  // left empty, the application's
  Names resourceCurrencies;
  Names resourceItemTypes;
  Names customDimensions01;
  Names customDimensions02;
  Names customDimensions03;
  // These defaults are sent even when no setter was called.
  bool infoLog = true;
  bool verboseLog = false;

  // Which lines of the log become error events.
  bool submitEngineDebug = false;  // plain lines
  bool submitEngineInfo = false;   // assertions
  bool submitEngineWarning = true;
  bool submitEngineError = true;
  bool submitEngineCritical = true;  // exceptions

 private:
  // Returns *this so that the Configure methods can pass it straight on.
  Builder& Append(Names& list, const Names& more);
};

}  // namespace Nimbra::GameAnalytics
