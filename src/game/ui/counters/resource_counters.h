/*
 * Declares a final counter class for each kind of thing whose number the interface shows. Each
 * class passes itself to `UiResourcePresenter`, which gives it a list of enabled counters, a
 * number format and a sound count of its own, so a static call on one class leaves the others
 * alone. `Value` supplies the true amount, and the other overrides serve counters that draw more
 * than a number or follow the player's level.
 */
#pragma once

#include "game/ui/counters/ui_resource_presenter.h"

namespace Quorvel {
class UIProgressBar;
}

namespace Varrow {

// A new counter must name itself as the template argument; naming another class would put it among
// that class's counters.
class UiCoinsPresenter final : public Zyl::Ui::UiResourcePresenter<UiCoinsPresenter> {
 public:
  int Value() const override;
};

class UiGemsPresenter final : public Zyl::Ui::UiResourcePresenter<UiGemsPresenter> {
 public:
  int Value() const override;
};

class UiSilverKeyPresenter final : public Zyl::Ui::UiResourcePresenter<UiSilverKeyPresenter> {
 public:
  int Value() const override;
};

class UiGoldKeyPresenter final : public Zyl::Ui::UiResourcePresenter<UiGoldKeyPresenter> {
 public:
  int Value() const override;
};

class UiReviveTokenPresenter final : public Zyl::Ui::UiResourcePresenter<UiReviveTokenPresenter> {
 public:
  int Value() const override;
};

class UiEvolutionPresenter final : public Zyl::Ui::UiResourcePresenter<UiEvolutionPresenter> {
 public:
  int Value() const override;
};

class UiDailiesMedalPresenter final : public Zyl::Ui::UiResourcePresenter<UiDailiesMedalPresenter> {
 public:
  int Value() const override;
};

class UiWeekliesMedalPresenter final : public Zyl::Ui::UiResourcePresenter<UiWeekliesMedalPresenter> {
 public:
  int Value() const override;
};

class UiServerLaunchMedalPresenter final : public Zyl::Ui::UiResourcePresenter<UiServerLaunchMedalPresenter> {
 public:
  int Value() const override;
};

// Where design cards of every slot fly to: the cards of all slots together.
class UiDesignCardPresenter final : public Zyl::Ui::UiResourcePresenter<UiDesignCardPresenter> {
 public:
  int Value() const override;
};

// Shows the energy over the amount up to which it restores.
class UiEnergyPresenter final : public Zyl::Ui::UiResourcePresenter<UiEnergyPresenter> {
 public:
  int Value() const override;
  void UpdateText() override;
};

// Also fills the progress bar below it with the way to the next level.
class UiPlayerExpPresenter final : public Zyl::Ui::UiResourcePresenter<UiPlayerExpPresenter> {
 public:
  int Value() const override;
  // Runs for each particle that lands as well as at a refresh, so the bar is set each time too.
  void UpdateText() override;

 private:
  void OnCreate() override;

  // Looked up in `OnCreate`; without one, only the label is updated.
  Ref<Quorvel::UIProgressBar> progressBar;
};

class UiPlayerLevelPresenter final : public Zyl::Ui::UiResourcePresenter<UiPlayerLevelPresenter> {
 public:
  int Value() const override;

 private:
  void OnCreate() override;
};

}  // namespace Varrow
