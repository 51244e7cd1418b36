#pragma once

#include "game/framework/storage/result_boxes.h"

// Refills energy, one point a period up to the maximum, also while the game is closed.
namespace Varrow::EnergyManager {

// The start-up hook: from the end of loading on, CalculateEnergy runs once a second.
void OnInitialize();

bool HasMaxEnergy();
// Earns every point that has come due, and keeps the timer running exactly while energy is below the maximum.
void CalculateEnergy();

// The countdown to the next point.
bool TimerExist();
IntResult TimerRemainSeconds();  // starts a missing timer
void SetTimer(int duration);
void RemoveTimer();

}  // namespace Varrow::EnergyManager
