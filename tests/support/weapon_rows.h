#pragma once

#include <array>
#include <string_view>

// Every weapon, one row each: the table-driven test takes each through its six levels, and varrow-bench measures each
// at level 5. docs/supplies.md says how to add one.
struct WeaponRow {
  std::string_view name;  // of its file in "Supplies/Definitions"
};

// One row a line, so that each weapon adds a line of its own.
// clang-format off
inline constexpr std::array kWeaponRows{
    WeaponRow{"kunai"},
    WeaponRow{"arrow"},
    WeaponRow{"ball"},
    WeaponRow{"boomerang"},
    WeaponRow{"hammer"},
    WeaponRow{"rocket"},
    WeaponRow{"thunderbolt"},
    WeaponRow{"blade"},
    WeaponRow{"pickaxe"},
    WeaponRow{"hit_zone"},
    WeaponRow{"pistol"},
    WeaponRow{"shotgun"},
    WeaponRow{"chopper"},
    WeaponRow{"drone_black"},
    WeaponRow{"drone_white"},
    WeaponRow{"laser_sewing"},
    WeaponRow{"nitro_roller"},
    WeaponRow{"oil_gallon"},
};
// clang-format on
