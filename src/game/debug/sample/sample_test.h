#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Button;
class Sprite;

namespace Quorvel::Localization {
class LocalText;
}

namespace Nimbra {

// A screen of its own that tries every feature of the plug-in by hand, and shows and logs each answer. Nothing in the
// game opens it: a build has it only through the scene that carries it.
class SampleTest final : public Component {
 public:
  struct MarketModel {
    std::vector<std::string> skus;       // to query and to buy
    std::vector<std::string> purchased;  // tokens that wait to be finished
  };
  struct GAModel {
    std::string gameKey;  // neither is ever shown or logged
    std::string secretKey;
  };
  using Panel = std::function<void()>;

  // A further panel for the left column; the action that it answers, if any, is drawn on the right.
  static inline std::function<Panel()> additionals;

  void Describe(Fields& fields) override;

  const MarketModel& Market() const { return marketModel; }
  const std::deque<std::string>& Answers() const { return answers; }  // newest first

 private:
  struct Caption {
    Ref<Quorvel::Localization::LocalText> label;
    std::function<std::string()> text;
  };

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool paused) override;

  void ReadSettings();
  void BuildFeatures();
  void Show(Panel panel);
  void MarkChosen(const Ref<Button>& chosen);
  void Redraw();
  void Label(std::function<std::string()> text);
  void Label(const std::string& text);
  void Action(std::function<std::string()> caption, std::function<void()> action);
  void Action(const std::string& caption, std::function<void()> action);
  void Report(const std::string& line);

  void AdPanel();
  void BillingPanel();
  void GeneralAnalyticsPanel();
  void GameAnalyticsPanel();
  void GameServicesPanel();
  void ConsentPanel();
  void TrackingPanel();
  void UtilsPanel();
  void PushPanel();

  void InitializeAds();
  void KeepPurchased(const std::string& token);

  Ref<Button> buttonSample;  // both hidden, cloned for each control
  Ref<Quorvel::Localization::LocalText> labelSample;
  Ref<Node> features;           // the left column's content
  Shared<Sprite> chosenSprite;  // of the feature whose panel is shown
  Shared<Sprite> featureSprite;
  std::vector<Ref<Button>> featureButtons;
  Ref<Node> panel;                                     // the right column's content
  Ref<Quorvel::Localization::LocalText> answerSample;  // hidden, cloned for each answer
  Ref<Node> answerHint;                                // shown until the first answer

  MarketModel marketModel;
  GAModel gameAnalytics;
  Panel testModule;
  bool appOpenAdEnabled = false;

  std::vector<Caption> captions;  // of the right column, asked again as states change
  std::deque<std::string> answers;
  std::deque<Ref<Node>> answerLines;
  std::vector<Subscription> impressions;
  float refreshTimer = 0;
};

}  // namespace Nimbra
