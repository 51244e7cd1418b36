#pragma once

// Angle functions, in radians, that give the same bits on every processor. The C library's atan2f, tanf, asinf and
// acosf round the last bit differently on x86-64 and 64-bit ARM for some inputs, and a battle that steers by them would
// play out differently. These work in plain double arithmetic (the build fuses no multiply and add), so each step
// rounds the same everywhere, and they are within one unit in the last place of the exact value.
namespace Math {

float Atan2(float y, float x);
float Asin(float x);  // NaN outside [-1, 1]
float Acos(float x);  // NaN outside [-1, 1]
float Tan(float x);   // NaN for an infinity; loses accuracy past about a million

}  // namespace Math
