#include "game/meta/rewards/pending_grant.h"

#include <vector>

#include "engine/scene/scene.h"

namespace Varrow {
namespace {

using Grant = std::shared_ptr<std::function<void()>>;

class GrantsOnQuit final : public Component {
 public:
  static constexpr int kExecutionOrder = 9000;  // after whatever may promise more, and before the profile's save

 private:
  void OnApplicationQuit() override { PendingGrant::SettleAll(); }
};

struct Ledger {
  std::vector<Grant> owed;
  Ref<GrantsOnQuit> onQuit;
};

Ledger& TheLedger() {
  static Ledger& ledger = *new Ledger;
  return ledger;
}

// Empty when it is owed no longer. Once this returns, every handle reads as settled.
std::function<void()> StrikeOff(Grant grant) {
  return std::erase(TheLedger().owed, grant) > 0 ? std::move(*grant) : nullptr;
}

}  // namespace

void PendingGrant::OnInitialize() {
  Ledger& ledger = TheLedger();
  if (!ledger.onQuit) ledger.onQuit = Node::Create("PendingGrants")->Add<GrantsOnQuit>();
}

PendingGrant::PendingGrant(std::function<void()> grant) {
  OnInitialize();
  owed = TheLedger().owed.emplace_back(std::make_shared<std::function<void()>>(std::move(grant)));
}

void PendingGrant::Settle() {
  const std::function<void()> grant = StrikeOff(owed.lock());
  if (grant) grant();
}

void PendingGrant::Cancel() { StrikeOff(owed.lock()); }

void PendingGrant::SettleAll() {
  while (!TheLedger().owed.empty()) {
    const std::function<void()> grant = StrikeOff(TheLedger().owed.front());
    if (grant) Guarded(grant);
  }
}

}  // namespace Varrow
