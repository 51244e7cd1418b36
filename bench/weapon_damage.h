#pragma once

// Prints `dps_<weapon>` for each row of tests/support/weapon_rows.h: its damage per second at level 5, held alone, in
// a crowd of the first chapter.
void MeasureWeaponDamage();
