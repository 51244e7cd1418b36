#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class Fields;

namespace Plugin {

// How the stand-in behaves; docs/services.md describes the file. With none set, everything succeeds.
struct Options {
  enum class Fault { fail, delay, drop, repeat, garble };
  enum class PurchaseAnswer { sheet, purchased, pending, acked, failed };

  // A message that nobody asked for.
  struct Injection {
    void Describe(Fields& fields);

    std::string message;
    std::optional<std::string> payload;
    float afterSeconds = 0;  // real time since the start
    bool fromThread = false;
  };

  // A missing file gives the defaults, and so does a malformed one, with a warning.
  static Options Read(const std::string& path);
  void Describe(Fields& fields);

  std::map<std::string, std::string> remoteConfig;
  PurchaseAnswer purchase = PurchaseAnswer::sheet;
  std::string adProvider;                // of every impression, in place of the configured ones
  std::vector<std::string> missing;      // "Nimbra", which is the root, or features such as "Billing"
  std::vector<std::string> throwing;     // "Billing.purchase"
  std::map<std::string, Fault> answers;  // by message
  float delaySeconds = 2;
  std::vector<Injection> inject;
};

}  // namespace Plugin
