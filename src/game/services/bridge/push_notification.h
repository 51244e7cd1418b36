#pragma once

#include <functional>
#include <string>

class Fields;

// Push messages. Both callbacks stay, and hear every later token or message; an unreadable one is logged and skipped.
namespace Nimbra::PushNotification {

struct Message {
  void Describe(Fields& fields);
  std::string ToString() const { return "title:" + title + " body:" + body; }

  std::string title;
  std::string body;
};

// What the call to the plug-in throws reaches the caller.
void GetToken(std::function<void(const std::string&)> callback);
void SetMessageReceivedCallback(std::function<void(const Message&)> callback);

}  // namespace Nimbra::PushNotification
