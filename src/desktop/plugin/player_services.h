#pragma once

#include <map>

#include "desktop/plugin/feature.h"

// The services that speak for the player. Wherever a phone would show a dialog, the player agrees at once.
namespace Plugin {

// Sign-in, and cloud saves that live in the stand-in's folder.
class PlayServices final : public Feature {
 public:
  explicit PlayServices(std::shared_ptr<Host> host);

 private:
  // The record, or a bare failure while signed out.
  void AnswerSignedIn(const std::string& message, Json record) const;
  bool Save(const std::string& name, const std::string& data);

  bool signedIn = false;
  std::map<std::string, std::string> saves;
};

class ConsentManager final : public Feature {
 public:
  explicit ConsentManager(std::shared_ptr<Host> host);

 private:
  struct Consent {
    void Describe(Fields& fields);

    bool updated = false;
    bool formRequired = false;
    bool formShown = false;
  };

  void Change(const std::string& message, const Consent& changed);

  Consent consent;
};

class FirebaseMessaging final : public Feature {
 public:
  explicit FirebaseMessaging(std::shared_ptr<Host> host);
};

class RateApp final : public Feature {
 public:
  explicit RateApp(std::shared_ptr<Host> host);
};

class Sharing final : public Feature {
 public:
  explicit Sharing(std::shared_ptr<Host> host);
};

}  // namespace Plugin
