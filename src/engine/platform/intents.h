#pragma once

#include <map>
#include <memory>
#include <string>

// Requests to other apps of the device. Nothing is reported back.
namespace Intents {

enum class Action { None, Send, View, Edit };
enum class Extra { Title, Text, Stream };

struct Intent {
  Action action = Action::None;
  std::string data;     // a URI
  std::string type;     // a media type
  std::string package;  // the one app that may take it; empty for any
  std::map<Extra, std::string> extras;

  bool operator==(const Intent&) const = default;
};

// The shell's side. As it stands, it is a device without other apps.
class Service {
 public:
  virtual ~Service() = default;

  virtual void Start(const Intent&) {}
  virtual void OpenUrl(const std::string& /*url*/) {}
};

void Install(std::shared_ptr<Service> service);
Service& Get();

}  // namespace Intents
