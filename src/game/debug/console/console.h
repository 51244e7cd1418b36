#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

class Button;
class InputField;
class ScrollView;
class Text;

namespace Quorvel {

// The debug console, which lies over every screen while debug mode is on: the log, the frame rate, the device and a
// command line. The lines, the pending queue and the counters outlive an instance, so a new one shows the old lines.
class Console final : public Component {
 public:
  static constexpr int kExecutionOrder = -99999;

  // One line of the view.
  struct LogText {
    int repeated = 1;
    Color color{1, 1, 1, 1};
    std::string text;
    float top = 0;  // 0 or below: lines grow downward
    float height = 0;
    Ref<Text> visual;  // only while the line lies inside the viewport

    std::string VisualText() const;
  };

  void Describe(Fields& fields) override;

  static bool Enabled();
  // Clones "Quorvel/Console", or destroys the clone.
  static void SetEnabled(bool enabled);

  static std::string DisplayDeviceID();  // in groups of four characters

  // When set, rewrites the text that names the version and the device.
  static inline std::function<std::string(const std::string&)> OnDisplayInfo;

  // Any thread. Dropped while no console is shown.
  static void HandleLog(std::string_view condition, std::string_view stackTrace, LogKind type);
  static void AddLog(std::string text, Color color);
  static void RunCommand(const std::string& text);

  static std::string GetSystemInfo();
  // The shown frame rate: frames a second over the window, with one decimal.
  static std::string FrameRateText(float seconds, int frames);
  static Color FrameRateColor(float framesPerSecond);
  static void ShareText(const std::string& title, const std::string& message);

  // The console's own commands.
  static void SaveLog();
  static void ClearCache();
  static void ClearData();
  static void PathData();
  static void PathCache();
  static void AddConsoleCommands();

  static const std::vector<LogText>& Lines();
  static int MaxTextLength();
  static void SetMaxTextLength(int length);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  void Clear();
  void RefreshInfo();
  void MovePendingLine();
  void ShowVisibleLines();
  Routine RefreshEveryHalfSecond();

  Ref<Button> clearButton;
  Ref<Button> savelogButton;
  Ref<Text> infoLabel;
  Ref<Text> systemInfo;
  Ref<Text> fpsLabel;
  Ref<ScrollView> scrollbox;
  Ref<InputField> userInput;
  Ref<Button> runButton;
};

}  // namespace Quorvel
