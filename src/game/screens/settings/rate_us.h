#pragma once

// The stars that the player gave the game. All three values are settings of the device.
namespace Varrow::RateUs {

int CurrentRate();
void SetCurrentRate(int stars);
int MinLevel();
void SetMinLevel(int level);
int NextLevel();  // MinLevel until it is set
void SetNextLevel(int level);

void AddConsoleCommands();
void TestRateUs();  // the only way to the popup

}  // namespace Varrow::RateUs
