#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace Quorvel {

// Appends values to a buffer of fixed capacity: little-endian, without tags or padding. A write that does not fit
// throws std::out_of_range and adds nothing. BufferReader takes the values out again.
class BufferWriter {
 public:
  static constexpr int kLongestString = 255;  // in bytes

  explicit BufferWriter(int size);

  int Length() const { return length; }
  void SetLength(int value);
  BufferWriter& Reset();
  ByteArray GetBytes() const;

  BufferWriter& Bool(bool value);
  BufferWriter& Byte(uint8_t value);
  BufferWriter& Sbyte(int8_t value);
  BufferWriter& Char(char16_t value);
  BufferWriter& Short(int16_t value);
  BufferWriter& Ushort(uint16_t value);
  BufferWriter& Int(int32_t value);
  BufferWriter& Uint(uint32_t value);
  BufferWriter& Float(float value);
  BufferWriter& Long(int64_t value);
  BufferWriter& Ulong(uint64_t value);
  // A count byte, then the text. A longer one is cut between two characters, with a warning.
  BufferWriter& String(std::string_view text);

  BufferWriter& Vector2(Vec2 value);
  BufferWriter& Vector3(Vec3 value);
  BufferWriter& Vector4(Vec4 value);
  BufferWriter& Quaternion(Quat value);
  // Each component as the low 16 bits of its rounded product with `precision`.
  BufferWriter& Vector3(Vec3 value, float precision);
  BufferWriter& Quaternion(Quat value, float precision);

  // The first `count` bytes of an array.
  BufferWriter& AppendBytes(ByteSpan bytes, int count);
  template <std::ranges::contiguous_range Array>
  requires std::is_arithmetic_v<std::ranges::range_value_t<Array>> BufferWriter& Append(const Array& values,
                                                                                        int count) {
    return AppendBytes({reinterpret_cast<const uint8_t*>(std::data(values)), std::span(values).size_bytes()}, count);
  }

 private:
  uint8_t* Claim(size_t count);
  template <class... Numbers>
  BufferWriter& Put(Numbers... numbers);

  ByteArray buffer;
  int length = 0;
};

}  // namespace Quorvel
