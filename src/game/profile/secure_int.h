#pragma once

#include <cstdint>
#include <limits>

namespace Varrow {

// A counter whose value is nowhere in memory as it stands, so that searching for the number on screen finds nothing.
class SecureInt {
 public:
  static constexpr int32_t kMask = 0x3C5A69A5;  // also part of the save file's layout

  constexpr SecureInt(int32_t value = 0) : masked(value ^ kMask) {}
  constexpr operator int32_t() const { return masked ^ kMask; }

  // These stop at the ends of the range.
  constexpr SecureInt& operator+=(int32_t amount) { return Set(int64_t{*this} + amount); }
  constexpr SecureInt& operator-=(int32_t amount) { return Set(int64_t{*this} - amount); }

 private:
  constexpr SecureInt& Set(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return *this = value > Limits::max()   ? Limits::max()
                   : value < Limits::min() ? Limits::min()
                                           : static_cast<int32_t>(value);
  }

  int32_t masked;
};

}  // namespace Varrow
