/*
 * Shows the log on screen with the frame rate, memory figures and a field for commands. Log
 * entries may come from several threads, so they are only queued under a lock; the console's
 * update later moves them, one at a time, into the list of lines and gives labels to those in
 * view. The queue, the lines and the settings live in one state that outlasts any console, so a
 * later console shows the earlier lines again. OnCreate has to find the template label before
 * lines can be measured or shown.
 */
#include "game/debug/console/console.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/core/bytes.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/intents.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/storage/core.h"
#include "game/framework/storage/secure_prefs.h"

namespace Quorvel {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kFrameRateWindow = 0.5f;  // seconds
constexpr float kInfoPeriod = 0.5f;       // seconds of game time
constexpr float kPinnedWithin = 10;       // a view this close to its end follows the newest line

// A line waiting in the queue; its height is measured only once it is moved to the list.
struct Pending {
  std::string text;
  Color color;
};

// What a run keeps whether or not a console is shown.
struct ClassState {
  // Cleared both by SetEnabled and by OnDestroyed, whichever comes first.
  Ref<Console> instance;
  std::atomic<bool> shown = false;  // read by the threads that log
  // Unscaled seconds and, below, frames since the rate was last shown.
  float fpsTimeCounter = 0;
  int fpsFrameCounter = 0;
  // In 16-bit units. OnCreate lowers it on a device with little memory.
  int maxTextLength = 15000;
  // Counts updates; every third one moves and shows lines.
  int threadCounter = 0;
  // The template's own label: it measures texts, and the visible labels are cloned from it.
  Ref<Text> textVisual;
  // Of threadedList. Laying out a line happens under it, and may log in its turn on the same thread.
  std::recursive_mutex lock;
  // Oldest first.
  std::vector<Pending> threadedList;
  std::vector<Console::LogText> textList;
  bool listening = false;  // the log is heard once a run, however often a console is made
};

ClassState& State() {
  // Allocated once and never freed, so a thread that still logs while the program shuts down finds
  // it intact.
  static ClassState& state = *new ClassState;
  return state;
}

// Decodes UTF-8 into whole characters, so that a text can be cut without splitting one. The first
// byte tells the length of the sequence.
std::u32string Characters(std::string_view text) {
  std::u32string characters;
  for (size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the first byte. For C3 A9 it is 0x7F >> 2 = 0x1F, which
    // leaves 3; the next byte then gives 3 << 6 | 0x29 = 0xE9.
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (int i = 1; i < length && at + i < text.size(); ++i) code = code << 6 | (text[at + i] & 0x3F);
    characters.push_back(code);
    at += length;
  }
  return characters;
}

// The reverse of Characters, with one to four bytes for each character.
std::string Utf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | code >> 6);
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      // For 0x20AC the three bytes come out as E2 82 AC.
      text += static_cast<char>(0xE0 | code >> 12);
      text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | code >> 18);
      text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

// Returns 0 without a template label. A line is measured once, as it is added, and keeps that
// height unless it is repeated.
float MeasuredHeight(const std::string& text) {
  const Ref<Text>& measure = State().textVisual;
  if (!measure) return 0;
  measure->SetText(text);
  const float height = measure->PreferredHeight();
  // Emptied again, as this label sits in the content among the lines and would otherwise show the
  // text.
  measure->SetText("");
  return height;
}

// Lengths count 16-bit units, as the platform's texts do: a character beyond them counts twice.
size_t Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

// With the lock held. A text longer than the limit is cut into pieces counted from its end, the shortest first, and
// only between characters.
void AddToView(const std::string& text, Color color) {
  ClassState& state = State();
  const std::u32string characters = Characters(text);
  // At least 2, the most units one character can take. With a limit of 1 such a character would
  // never fit, and the cutting below would not end.
  const auto limit = static_cast<size_t>(std::max(state.maxTextLength, 2));
  size_t units = 0;
  for (const char32_t character : characters) units += Units(character);
  if (units > limit) {
    size_t head = characters.size();
    // Walks back from the end for as long as characters fit. With a limit of 15000, a text of
    // 32000 units is split at 17000, and that head again at 2000, which gives pieces of 2000,
    // 15000 and 15000.
    for (size_t tail = 0; head > 0 && tail + Units(characters[head - 1]) <= limit; --head) {
      tail += Units(characters[head - 1]);
    }
    AddToView(Utf8(std::u32string_view(characters).substr(0, head)), color);
    return AddToView(Utf8(std::u32string_view(characters).substr(head)), color);
  }
  // Only the newest line is compared, so the same text after a different line starts an entry of
  // its own.
  if (!state.textList.empty() && state.textList.back().text == text) {
    Console::LogText& last = state.textList.back();
    ++last.repeated;
    if (last.visual) {
      last.visual->SetText(last.VisualText());
      // The count put before the text can make it wrap onto another row.
      last.height = last.visual->PreferredHeight();
    }
    return;
  }
  state.textList.push_back({.color = color, .text = text, .height = MeasuredHeight(text)});
}

// Also places the lines: each top is the negative sum of the heights above it. Heights 20, 30 and
// 10 give tops 0, -20 and -50, and a sum of 60.
float ContentHeight() {
  float sum = 0;
  for (Console::LogText& line : State().textList) {
    line.top = -sum;
    sum += line.height;
  }
  return sum;
}

// Removes only the label. The line stays in the list and gets a new label when it scrolls back
// into view.
void DestroyLabel(Console::LogText& line) {
  if (!line.visual) return;
  const Ref<Node> node = line.visual->GetNode();
  node->SetParent(nullptr);
  node->SetActive(false);
  node->DestroyImmediately();
  line.visual = nullptr;
}

void Hear(const Log::Entry& entry) { Console::HandleLog(entry.text, entry.trace, entry.kind); }

// Sets apart the file names of logs saved at different moments.
std::string LocalTicks() { return std::to_string(Calendar::Now().Ticks()); }

}  // namespace

std::string Console::LogText::VisualText() const {
  // A line heard three times reads "(3) " and then its text; one heard once has no count.
  return repeated < 2 ? text : "(" + std::to_string(repeated) + ") " + text;
}

// All of these are required, and the methods below use them without a null check.
void Console::Describe(Fields& fields) {
  fields("clearButton", clearButton).Required();
  fields("savelogButton", savelogButton).Required();
  fields("infoLabel", infoLabel).Required();
  fields("systemInfo", systemInfo).Required();
  fields("fpsLabel", fpsLabel).Required();
  fields("scrollbox", scrollbox).Required();
  fields("userInput", userInput).Required();
  fields("runButton", runButton).Required();
}

bool Console::Enabled() { return static_cast<bool>(State().instance); }

void Console::SetEnabled(bool enabled) {
  ClassState& state = State();
  if (enabled == Enabled()) return;
  if (!enabled) {
    // Cleared first, so that HandleLog stops queueing before the console goes.
    state.shown = false;
    const Ref<Node> node = state.instance->GetNode();
    // Forgotten before the node is destroyed, hence the copy of the node above; OnDestroyed then
    // no longer finds itself as the instance.
    state.instance = nullptr;
    return node->DestroyImmediately();
  }
  const Template<Console> source = Assets::LoadTemplate<Console>("Quorvel/Console");
  if (!source) return Log::Error("The debug console's template \"Quorvel/Console\" is missing");
  state.instance = Clone(source);
  // HandleLog drops entries until this is set; AddLog does not look at it.
  state.shown = true;
}

std::string Console::DisplayDeviceID() {
  const std::string& id = Core::DeviceId();
  std::string grouped;
  // Groups of four characters, the last one shorter if need be: "a1b2c3d4e5" becomes "a1b2 c3d4
  // e5".
  for (size_t start = 0; start < id.size(); start += 4) grouped += (start > 0 ? " " : "") + id.substr(start, 4);
  return grouped;
}

// Runs on the thread that logged, so it touches no label and only queues the line. Warnings and
// errors carry their stack trace, plain messages do not.
void Console::HandleLog(std::string_view condition, std::string_view stackTrace, LogKind type) {
  ClassState& state = State();
  if (!state.shown || condition.empty()) return;
  Pending line;
  switch (type) {
    case LogKind::Warning:
    case LogKind::Assert:
      line = {fmt::format("{}\n{}", condition, stackTrace), kYellow};
      break;
    case LogKind::Error:
    case LogKind::Exception:
      line = {fmt::format("{}\n{}", condition, stackTrace), kRed};
      break;
    case LogKind::Log:
      line = {std::string(condition), kWhite};
      break;
  }
  // Taken only after the text is formatted, so that logging threads hold each other up as briefly
  // as possible.
  const std::scoped_lock hold(state.lock);
  state.threadedList.push_back(std::move(line));
}

// Queues the line whether or not a console is shown; it waits there until one updates.
void Console::AddLog(std::string text, Color color) {
  ClassState& state = State();
  const std::scoped_lock hold(state.lock);
  state.threadedList.push_back({std::move(text), color});
}

void Console::RunCommand(const std::string& text) { ConsoleCommands::Run(text); }

std::string Console::GetSystemInfo() {
  Device::Service& device = Device::Get();
  const Device::MemoryUse memory = device.Memory();
  // The device gives the first two figures in megabytes already; the other three are divided to
  // match.
  constexpr int64_t kMb = 1048576;
  return fmt::format(
      "GPU Memory: {} - System Memory: {}\nTotalAllocatedMemory: {}\nTotalReservedMemory: {}\n"
      "TotalUnusedReservedMemory:{}",
      device.GraphicsMemoryMb(), device.SystemMemoryMb(), memory.allocated / kMb, memory.reserved / kMb,
      (memory.reserved - memory.allocated) / kMb);
}

std::string Console::FrameRateText(float seconds, int frames) {
  // No time passed counts as a rate of 0 instead of a division by zero. 30 frames in 0.5 seconds
  // read 60.0.
  const float rate = seconds > 0 ? static_cast<float>(frames) / seconds : 0;
  return fmt::format("FPS:\n{:.1f}", rate);
}

// The bounds belong to the better color: 30 is green, 29.9 yellow, 10 still yellow and 9.9 red.
Color Console::FrameRateColor(float framesPerSecond) {
  if (framesPerSecond >= 30) return kGreen;
  if (framesPerSecond >= 10) return kYellow;
  return kRed;
}

void Console::ShareText(const std::string& title, const std::string& message) {
  try {
    Intents::Intent intent{.action = Intents::Action::Send, .type = "text/plain"};
    if (!title.empty()) intent.extras[Intents::Extra::Title] = title;
    intent.extras[Intents::Extra::Text] = message;
    Intents::Get().Start(intent);
  } catch (...) {  // sharing is a courtesy: a device that cannot share loses nothing
  }
}

// Writes the lines to a new file in the cache folder, then offers the same text for sharing. If
// the write fails, nothing is shared. Lines still in the queue are not included.
void Console::SaveLog() {
  std::string text;
  for (const LogText& line : State().textList) text += line.VisualText() + "\n";
  // Done after the lines are joined, so the breaks inside a stack trace are converted too.
  text = Strings::Replace(text, "\n", "\r\n");
  const std::string path = Files::CacheFolder() + "/log" + LocalTicks() + ".txt";
  if (const Files::Outcome written = Files::Write(path, TextToBytes(text)); !written) {
    return Log::Error("The log could not be saved: {}", written.error);
  }
  Log::Info("Saved to {}", path);
  ShareText(AppInfo::Get().productName + " " + AppInfo::Get().version, text);
}

// Deletes what Settings stores; the logs saved in the cache folder are not part of it.
void Console::ClearCache() {
  Settings::DeleteAll();
  Log::Info("Cache Cleared");
}

// Clears the settings as well, so both messages appear in the log.
void Console::ClearData() {
  ClearCache();
  SecurePrefs::ClearData();
  Log::Info("Data Cleared");
}

// The path commands answer through the log, so a shown console displays the result as a line.
void Console::PathData() { Log::Info(Files::DataFolder()); }

void Console::PathCache() { Log::Info(Files::CacheFolder()); }

// The functions are static, so a command does not depend on a particular console object.
void Console::AddConsoleCommands() {
  using ConsoleCommands::Add;
  Add({"save", "log"}, &SaveLog);
  Add({"clear", "cache"}, &ClearCache);
  Add({"clear", "data"}, &ClearData);
  Add({"path", "data"}, &PathData);
  Add({"path", "cache"}, &PathCache);
}

const std::vector<Console::LogText>& Console::Lines() { return State().textList; }

int Console::MaxTextLength() { return State().maxTextLength; }

// Applies to lines moved into the list from then on; those already there are not cut again.
// AddToView treats anything below 2 as 2.
void Console::SetMaxTextLength(int length) { State().maxTextLength = length; }

void Console::OnCreate() {
  ClassState& state = State();
  const int memory = Device::Get().SystemMemoryMb();
  // A reported size of 0 leaves the limit as it is.
  if (memory > 0 && memory < 1000) state.maxTextLength = 2000;
  AddLog(fmt::format("Start Version {} on {} based on {} at {}", AppInfo::Get().version, Core::DeviceId(),
                     Device::Get().UniqueId(), Calendar::Now().ToString()),
         kGreen);
  if (!state.listening) {
    state.listening = true;
    Log::Listen(Hear);
    // The commands were gathered once, as the game started.
    Log::Info("Searching in all assemblies for console commands:");
  }
  const Ref<LayoutRect> content = scrollbox->Content();
  // The first child of the content has to be the template label. Without it lines are still
  // collected, but none is shown.
  if (content->GetNode()->ChildCount() > 0) state.textVisual = content->GetNode()->Child(0)->Get<Text>();
  if (state.textVisual) state.textVisual->SetText("");
  // Lines kept from an earlier console get their labels again from this one's template.
  for (LogText& line : state.textList) line.visual = nullptr;

  savelogButton->onClick.Subscribe(this, [] { SaveLog(); });
  clearButton->onClick.Subscribe(this, [this] { Clear(); });
  userInput->onSubmit.Subscribe(this, [](const std::string& text) { RunCommand(text); });
  runButton->onClick.Subscribe(this, [this] { RunCommand(userInput->GetText()); });
}

void Console::OnEnable() { Run(RefreshEveryHalfSecond()); }

Routine Console::RefreshEveryHalfSecond() {
  while (true) {
    // Comes before the wait, so the labels are filled as soon as the routine starts.
    RefreshInfo();
    co_await Seconds(kInfoPeriod);
  }
}

void Console::RefreshInfo() {
  const std::string info = "Ver: " + AppInfo::Get().version + "\nId: " + DisplayDeviceID();
  // If OnDisplayInfo is set, it receives the text and what it returns is shown instead.
  infoLabel->SetText(OnDisplayInfo ? OnDisplayInfo(info) : info);
  systemInfo->SetText(GetSystemInfo());
}

void Console::OnUpdate() {
  ClassState& state = State();
  ++state.fpsFrameCounter;
  // Unscaled, so the rate stays true when the game runs slowed down or paused.
  state.fpsTimeCounter += Time::UnscaledDelta();
  if (state.fpsTimeCounter > kFrameRateWindow) {
    const float rate = static_cast<float>(state.fpsFrameCounter) / state.fpsTimeCounter;
    fpsLabel->SetText(FrameRateText(state.fpsTimeCounter, state.fpsFrameCounter));
    fpsLabel->SetColor(FrameRateColor(rate));
    // Both start again together, so each rate covers only its own window of a little over half a
    // second.
    state.fpsTimeCounter = 0;
    state.fpsFrameCounter = 0;
  }
  // At 60 updates a second this moves at most 20 lines a second; a burst of entries waits in the
  // queue.
  if (++state.threadCounter % 3 != 0) return;
  MovePendingLine();
  // Comes after the move, which sets the top of each line that this step reads.
  ShowVisibleLines();
}

void Console::MovePendingLine() {
  ClassState& state = State();
  // Held through the measuring too. A message logged meanwhile on this thread can still be queued
  // because the lock is recursive.
  const std::scoped_lock hold(state.lock);
  if (!state.threadedList.empty()) {
    Pending line = std::move(state.threadedList.front());
    state.threadedList.erase(state.threadedList.begin());
    AddToView(line.text, line.color);
  }
  const Ref<LayoutRect> content = scrollbox->Content();
  // Read before the content is resized, to tell whether the view was at its end before the new
  // line came.
  const float oldHeight = content->Height();
  const float offset = content->AnchoredPosition().y;
  content->SetHeight(ContentHeight());
  // With an old height of 500 and a viewport of 300, an offset of 200 leaves 500 - 200 - 10 = 290,
  // so the view follows to the end. At an offset of 100 it is 390, and the player's scroll
  // position is kept.
  if (scrollbox->Viewport()->Height() >= oldHeight - offset - kPinnedWithin) scrollbox->SetNormalizedPosition(0);
}

void Console::ShowVisibleLines() {
  ClassState& state = State();
  if (!state.textVisual) return;
  const float offset = scrollbox->Content()->AnchoredPosition().y;
  const float viewportHeight = scrollbox->Viewport()->Height();
  const Ref<Node> parent = state.textVisual->GetNode()->Parent();
  for (LogText& line : state.textList) {
    // Top plus offset is the line's upper edge, measured from the top of the viewport with down as
    // negative. In a viewport of 300 at offset 200, a line of height 30 with its top at -180 ends
    // at -10 and is visible; at -150 it ends at 20, above the view, and at -520 it starts at -320,
    // below it.
    const bool visible = line.top + offset - line.height <= 0 && line.top + offset >= -viewportHeight;
    if (visible && !line.visual) {
      line.visual = Clone(state.textVisual, parent);
      LayoutRect& rect = line.visual->GetRect();
      // Set only when the label is made. That is enough because only the newest line can change
      // its height, and no line lies below it.
      rect.SetAnchoredPosition({rect.AnchoredPosition().x, line.top});
      rect.SetHeight(line.height);
      line.visual->SetColor(line.color);
      line.visual->SetText(line.VisualText());
    } else if (!visible) {
      DestroyLabel(line);
    }
  }
}

// Lines still in the queue are not dropped and appear afterwards.
void Console::Clear() {
  ClassState& state = State();
  // Has to come before the list is emptied, since the lines hold the references to their labels.
  for (LogText& line : state.textList) DestroyLabel(line);
  state.textList.clear();
  const Ref<LayoutRect> content = scrollbox->Content();
  // A placeholder; the next MovePendingLine sets the height from the lines again.
  content->SetHeight(10);
  content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void Console::OnDestroyed() {
  ClassState& state = State();
  // The labels go with this console, but the lines stay for the next one.
  for (LogText& line : state.textList) line.visual = nullptr;
  state.textVisual = nullptr;
  // True when the console is destroyed by something other than SetEnabled, which clears the
  // instance beforehand.
  if (state.instance.Get() == this) {
    state.instance = nullptr;
    state.shown = false;
  }
}

}  // namespace Quorvel
