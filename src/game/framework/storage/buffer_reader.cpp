/*
 * Reads values one after another from a byte array that it owns. The readers take their bytes
 * through Claim, which checks the bounds and moves the position on, so they need to be called in
 * the order the values were written. A claim that is too long throws before the position moves.
 */
#include "game/framework/storage/buffer_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/core/utf8.h"

namespace Quorvel {

BufferReader::BufferReader(ByteArray bytes) : bytes(std::move(bytes)) {}
BufferReader::BufferReader(int size) : bytes(size) {}

ByteSpan BufferReader::Claim(size_t count) {
  if (std::cmp_greater(count, Remaining())) {
    throw std::out_of_range(fmt::format("Can't read {} bytes at {} of {}", count, position, bytes.size()));
  }
  // At position 4, a claim of 8 answers bytes 4 to 11 and leaves the position at 12.
  return ByteSpan(bytes).subspan(std::exchange(position, position + static_cast<int>(count)), count);
}

template <class T>
T BufferReader::Take() {
  T value;
  // Copied, since the bytes may lie at an address not aligned for the type. They are taken in the
  // machine's own byte order.
  std::memcpy(&value, Claim(sizeof value).data(), sizeof value);
  return value;
}

void BufferReader::SetPosision(int value) {
  // A position equal to the size is allowed and means that nothing is left.
  if (value < 0 || value > std::ssize(bytes)) throw std::out_of_range("The position lies outside the array");
  position = value;
}

int BufferReader::Remaining() const { return static_cast<int>(bytes.size()) - position; }

BufferReader& BufferReader::Reset() {
  position = 0;
  return *this;
}

BufferReader& BufferReader::Reset(ByteArray newBytes) {
  bytes = std::move(newBytes);
  return Reset();
}

bool BufferReader::Bool() { return Byte() != 0; }
uint8_t BufferReader::Byte() { return Take<uint8_t>(); }
int8_t BufferReader::Sbyte() { return Take<int8_t>(); }
char16_t BufferReader::Char() { return Take<char16_t>(); }
int16_t BufferReader::Short() { return Take<int16_t>(); }
uint16_t BufferReader::Ushort() { return Take<uint16_t>(); }
int32_t BufferReader::Int() { return Take<int32_t>(); }
uint32_t BufferReader::Uint() { return Take<uint32_t>(); }
float BufferReader::Float() { return Take<float>(); }
int64_t BufferReader::Long() { return Take<int64_t>(); }
uint64_t BufferReader::Ulong() { return Take<uint64_t>(); }

// One byte holds the length, so a text has at most 255 bytes. When the text is cut short, that
// byte has already been consumed by the time this throws.
std::string BufferReader::String() { return Utf8::Encode(Utf8::Decode(BytesToText(Claim(Byte())))); }

Vec2 BufferReader::Vector2() {
  const auto [x, y] = Take<std::array<float, 2>>();
  return {x, y};
}

Vec3 BufferReader::Vector3() {
  const auto [x, y, z] = Take<std::array<float, 3>>();
  return {x, y, z};
}

Vec4 BufferReader::Vector4() {
  const auto [x, y, z, w] = Take<std::array<float, 4>>();
  return {x, y, z, w};
}

Quat BufferReader::Quaternion() {
  const Vec4 stored = Vector4();
  // Stored with w last, while the constructor takes it first.
  return {stored.w, stored.x, stored.y, stored.z};
}

Vec3 BufferReader::Vector3(float precision) {
  const auto [x, y, z] = Take<std::array<int16_t, 3>>();
  // At a precision of 100, a stored 250 becomes 2.5. The precision must not be 0.
  return Vec3(x, y, z) / precision;
}

Quat BufferReader::Quaternion(float precision) {
  const auto [x, y, z, w] = Take<std::array<int16_t, 4>>();
  return Quat(w, x, y, z) / precision;
}

BufferReader& BufferReader::ReadBytes(std::span<uint8_t> target, int count) {
  // Checked before the claim, so a refusal consumes nothing, and a negative count can't turn into
  // a huge unsigned one.
  if (count < 0 || count > std::ssize(target)) throw std::out_of_range("The array has no room for that many bytes");
  std::ranges::copy(Claim(count), target.begin());
  return *this;
}

}  // namespace Quorvel
