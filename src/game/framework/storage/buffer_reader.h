#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/math.h"

namespace Quorvel {

// Takes out what a BufferWriter put in, by the same calls in the same order. A read past the end throws
// std::out_of_range and leaves the position, except that String has taken its count byte by then.
class BufferReader {
 public:
  explicit BufferReader(ByteArray bytes);  // move the array in to spare the copy
  explicit BufferReader(int size);         // zeros, to be filled through Bytes()

  ByteArray& Bytes() { return bytes; }
  int Posision() const { return position; }
  void SetPosision(int value);
  int Remaining() const;  // in bytes
  BufferReader& Reset();
  BufferReader& Reset(ByteArray newBytes);

  bool Bool();
  uint8_t Byte();
  int8_t Sbyte();
  char16_t Char();
  int16_t Short();
  uint16_t Ushort();
  int32_t Int();
  uint32_t Uint();
  float Float();
  int64_t Long();
  uint64_t Ulong();
  std::string String();  // always valid UTF-8

  Vec2 Vector2();
  Vec3 Vector3();
  Vec4 Vector4();
  Quat Quaternion();
  Vec3 Vector3(float precision);
  Quat Quaternion(float precision);

  // `count` bytes into the start of an array.
  BufferReader& ReadBytes(std::span<uint8_t> target, int count);
  template <std::ranges::contiguous_range Array>
  requires std::is_arithmetic_v<std::ranges::range_value_t<Array>> BufferReader& Read(Array& target, int count) {
    return ReadBytes({reinterpret_cast<uint8_t*>(std::data(target)), std::span(target).size_bytes()}, count);
  }

 private:
  ByteSpan Claim(size_t count);
  template <class T>
  T Take();

  ByteArray bytes;
  int position = 0;
};

}  // namespace Quorvel
