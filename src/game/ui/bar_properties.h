#pragma once

#include <cstdint>

// What a screen or a popup asks of the two bars. One that does not answer leaves that bar as it is.
namespace Varrow {

class INavigatorProperty {
 public:
  virtual bool CanShowNavigator() const = 0;

 protected:
  ~INavigatorProperty() = default;
};

// A set of the status bar's counters. Templates write it as a list: ["Coin", "Gem"].
enum class StatusBarPresenterFlag : uint8_t { Coin = 1, Gem = 2, Energy = 4, Evolution = 8 };

constexpr StatusBarPresenterFlag operator|(StatusBarPresenterFlag left, StatusBarPresenterFlag right) {
  return static_cast<StatusBarPresenterFlag>(static_cast<int>(left) | static_cast<int>(right));
}
constexpr bool HasFlag(StatusBarPresenterFlag flags, StatusBarPresenterFlag flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

class IStatusBarProperty {
 public:
  virtual bool CanShowStatusBar() const = 0;
  virtual StatusBarPresenterFlag StatusBarPresentersFlag() const = 0;

 protected:
  ~IStatusBarProperty() = default;
};

}  // namespace Varrow
