/*
 * Turns one listing of fields into a write, a read or a description. Each entry point wraps its
 * medium in a RecordLayout, and the listing calls back into that layout field by field. A value
 * that fails a check goes to Refuse, whose exception ends the read.
 */
#include "game/profile/records/record_layout.h"

#include "game/framework/storage/buffer_reader.h"
#include "game/framework/storage/buffer_writer.h"

namespace Varrow {
namespace {

template <class Medium>
void Run(Medium& medium, const RecordDetail::Listing& listing) {
  RecordLayout layout(medium);
  listing(layout);
}

}  // namespace

void RecordDetail::Write(Quorvel::BufferWriter& writer, const Listing& listing) { Run(writer, listing); }
void RecordDetail::Read(Quorvel::BufferReader& reader, const Listing& listing) { Run(reader, listing); }
void RecordDetail::Describe(Fields& fields, const Listing& listing) { Run(fields, listing); }

void RecordLayout::Refuse(std::string_view what, int64_t value) {
  throw std::runtime_error(fmt::format("the saved record holds {}, which is no {}", value, what));
}

// The game writes a flag as 0 or 1, so any other byte is damage, which must not turn a purchase on.
void RecordLayout::Bytes(bool& value) {
  // A description never gets here, as `operator()` hands it to `fields`, so without a reader there
  // is a writer.
  if (!reader) return void(writer->Bool(value));
  const uint8_t byte = reader->Byte();
  if (byte > 1) Refuse("flag", byte);
  value = byte == 1;
}
void RecordLayout::Bytes(uint8_t& value) { reader ? void(value = reader->Byte()) : void(writer->Byte(value)); }
void RecordLayout::Bytes(int16_t& value) { reader ? void(value = reader->Short()) : void(writer->Short(value)); }
void RecordLayout::Bytes(int32_t& value) { reader ? void(value = reader->Int()) : void(writer->Int(value)); }
void RecordLayout::Bytes(float& value) { reader ? void(value = reader->Float()) : void(writer->Float(value)); }
void RecordLayout::Bytes(std::string& value) { reader ? void(value = reader->String()) : void(writer->String(value)); }

// A mask, the masked value, and the value's complement: three words that must agree.
void RecordLayout::Bytes(SecureInt& counter) {
  // For a value of 5 the last word is -6. A read overwrites all three words.
  std::array<int32_t, 3> words{SecureInt::kMask, counter ^ SecureInt::kMask, ~counter};
  Bytes(words);
  if (!reader) return;
  const int32_t value = words[1] ^ SecureInt::kMask;
  if (words[0] != SecureInt::kMask) Refuse("mask of a counter", words[0]);
  if (words[2] != ~value) Refuse("complement of a counter's value", words[2]);
  // Set only after both checks, so a refused counter keeps its old value.
  counter = value;
}

// When writing, the size comes back unchanged, so the caller's resize does nothing.
size_t RecordLayout::Count(size_t size) {
  auto count = static_cast<int32_t>(size);
  Bytes(count);
  // Checked before the list is resized: a damaged count of a billion with 40 left to read fails
  // here, before any items are made.
  if (reader && (count < 0 || count > reader->Remaining())) Refuse("length of a list", count);
  return count;
}

}  // namespace Varrow
