/*
 * Writes go through Claim, which checks the room, moves `length` on and hands back the place to
 * write. Numbers and vectors reach it through Put, which copies their bytes as they lie in memory;
 * String and AppendBytes call it directly. SetLength and Reset move that same cursor, which also
 * decides how much GetBytes copies out, and leave the stored bytes as they are.
 */
#include "game/framework/storage/buffer_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace Quorvel {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are written and read as they lie in memory");

// The cast keeps the low 16 bits, so the product has to lie within -32768 to 32767 to come back as
// it was. At precision 100, 1.234 is stored as 123, while 400 makes 40000 and is stored as -25536.
int16_t Quantise(float component, float precision) {
  return static_cast<int16_t>(Math::RoundToInt(component * precision));
}

}  // namespace

BufferWriter::BufferWriter(int size) : buffer(size) {}

uint8_t* BufferWriter::Claim(size_t count) {
  // `length` stays between 0 and the buffer's size, which SetLength checks as well, so this
  // subtraction cannot wrap round.
  if (count > buffer.size() - length) {
    throw std::out_of_range(fmt::format("No room for {} bytes at {} of {}", count, length, buffer.size()));
  }
  return buffer.data() + std::exchange(length, length + static_cast<int>(count));
}

// All of them or none.
template <class... Numbers>
BufferWriter& BufferWriter::Put(Numbers... numbers) {
  // One claim covers the whole pack: three int16_t values ask for 6 bytes before the first is
  // copied.
  uint8_t* at = Claim((sizeof numbers + ...));
  ((std::memcpy(at, &numbers, sizeof numbers), at += sizeof numbers), ...);
  return *this;
}

// Moving forward takes in the bytes that the buffer already holds there.
void BufferWriter::SetLength(int value) {
  if (value < 0 || value > std::ssize(buffer)) throw std::out_of_range("The length lies outside the buffer");
  length = value;
}

BufferWriter& BufferWriter::Reset() {
  length = 0;
  return *this;
}

ByteArray BufferWriter::GetBytes() const { return {buffer.begin(), buffer.begin() + length}; }

BufferWriter& BufferWriter::Bool(bool value) { return Byte(value ? 1 : 0); }
BufferWriter& BufferWriter::Byte(uint8_t value) { return Put(value); }
BufferWriter& BufferWriter::Sbyte(int8_t value) { return Put(value); }
BufferWriter& BufferWriter::Char(char16_t value) { return Put(value); }
BufferWriter& BufferWriter::Short(int16_t value) { return Put(value); }
BufferWriter& BufferWriter::Ushort(uint16_t value) { return Put(value); }
BufferWriter& BufferWriter::Int(int32_t value) { return Put(value); }
BufferWriter& BufferWriter::Uint(uint32_t value) { return Put(value); }
BufferWriter& BufferWriter::Float(float value) { return Put(value); }
BufferWriter& BufferWriter::Long(int64_t value) { return Put(value); }
BufferWriter& BufferWriter::Ulong(uint64_t value) { return Put(value); }

BufferWriter& BufferWriter::String(std::string_view text) {
  if (text.size() > kLongestString) {
    // The text itself stays out of the log: it may be a purchase token.
    Log::Warning("A text of {} bytes is cut to the {} that a record can hold", text.size(), kLongestString);
    return String(Utf8::CutToBytes(text, kLongestString));
  }
  // Count and text are claimed together, so a text that does not fit leaves no lone count byte.
  // "abc" takes 4 bytes: 3, then the letters.
  uint8_t* at = Claim(1 + text.size());
  *at = static_cast<uint8_t>(text.size());
  std::ranges::copy(text, at + 1);
  return *this;
}

BufferWriter& BufferWriter::Vector2(Vec2 value) { return Put(value.x, value.y); }
BufferWriter& BufferWriter::Vector3(Vec3 value) { return Put(value.x, value.y, value.z); }
BufferWriter& BufferWriter::Vector4(Vec4 value) { return Put(value.x, value.y, value.z, value.w); }
BufferWriter& BufferWriter::Quaternion(Quat value) { return Put(value.x, value.y, value.z, value.w); }

BufferWriter& BufferWriter::Vector3(Vec3 value, float precision) {
  return Put(Quantise(value.x, precision), Quantise(value.y, precision), Quantise(value.z, precision));
}

BufferWriter& BufferWriter::Quaternion(Quat value, float precision) {
  return Put(Quantise(value.x, precision), Quantise(value.y, precision), Quantise(value.z, precision),
             Quantise(value.w, precision));
}

BufferWriter& BufferWriter::AppendBytes(ByteSpan bytes, int count) {
  // Comes before Claim, whose size_t parameter would turn -1 into a huge count.
  if (count < 0 || count > std::ssize(bytes)) throw std::out_of_range("The array does not hold that many bytes");
  std::copy_n(bytes.begin(), count, Claim(count));
  return *this;
}

}  // namespace Quorvel
