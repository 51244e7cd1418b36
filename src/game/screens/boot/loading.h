#pragma once

// The cover that hides everything until loading is over.
namespace Varrow::Loading {

// What the remote configuration demands.
enum class Update { Null = 0, Soft = 1, Force = 2 };

// The start-up hook: opens the cover, to close it after loading.
void OnRuntimeInitialize();

// Calls nest. Once an update is forced, the cover stays for good.
void Show();
void Hide();

bool IsOpen();
Update DemandedUpdate();

}  // namespace Varrow::Loading
