#include "game/ui/ui_storage_notice.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/framework/storage/save_trouble.h"

namespace Varrow {
namespace {

using namespace Quorvel;

constexpr std::string_view kTemplate = "Ui/storage_notice";

std::vector<std::pair<std::string, std::string>>& Posted() {
  static auto& posted = *new std::vector<std::pair<std::string, std::string>>;
  return posted;
}

std::string_view KeyOf(SaveTrouble::Cause cause) {
  switch (cause) {
    case SaveTrouble::Cause::NoSpace:
      return "save_failed_no_space";
    case SaveTrouble::Cause::NoPermission:
      return "save_failed_no_permission";
    case SaveTrouble::Cause::Other:
      break;
  }
  return "save_failed_other";
}

}  // namespace

void UiStorageNotice::Initialize() {
  const Template<UiStorageNotice> source = Assets::LoadTemplate<UiStorageNotice>(std::string(kTemplate));
  if (!source) return Log::Error("The storage notice's template \"{}\" is missing", kTemplate);
  const Ref<Canvas> canvas = GameManager::GetCanvas();
  Clone(source, canvas ? canvas->GetNode() : nullptr);
}

void UiStorageNotice::Post(std::string_view key, std::string line) {
  const auto found = std::ranges::find(Posted(), key, &std::pair<std::string, std::string>::first);
  if (found != Posted().end()) {
    found->second = std::move(line);
  } else {
    Posted().emplace_back(std::string(key), std::move(line));
  }
}

void UiStorageNotice::Withdraw(std::string_view key) {
  std::erase_if(Posted(), [key](const auto& posted) { return posted.first == key; });
}

std::vector<std::string> UiStorageNotice::Lines() {
  std::vector<std::string> lines;
  if (const std::optional<SaveTrouble::Cause> cause = SaveTrouble::Current()) {
    lines.push_back(Localization::LocalKit::Get(KeyOf(*cause)));
  }
  for (const auto& [key, line] : Posted()) lines.push_back(line);
  return lines;
}

void UiStorageNotice::Describe(Fields& fields) {
  fields("banner", banner).Required();
  fields("uiText", uiText).Required();
}

void UiStorageNotice::OnCreate() { banner->SetActive(false); }

void UiStorageNotice::OnLateUpdate() {
  std::string text;
  for (const std::string& line : Lines()) text += (text.empty() ? "" : "\n") + line;
  if (goneAt >= 0 && Time::Real() >= goneAt) {
    goneAt = -1;
    banner->SetActive(false);
  }
  if (text == shown) return;

  if (text.empty()) {
    Log::Info("[Notice] Withdrawn");
    goneAt = Time::Real() + UiShowHide::HideAll(banner);
  } else {
    Log::Info("[Notice] Shown: {}", text);
    goneAt = -1;
    uiText->SetText(text);
    if (shown.empty()) {
      banner->SetActive(true);
      UiShowHide::ShowAll(banner);
    }
  }
  shown = std::move(text);
}

}  // namespace Varrow
