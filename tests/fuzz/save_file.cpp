// The save file's decoder, on the file's bytes as they lie on disk, and the round trip of whatever it accepts.
#include <stdexcept>

#include "fuzz/fuzz_support.h"
#include "game/profile/profile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzzing::Start();
  // Without the game's configuration every file would be refused, and the run would prove nothing.
  Varrow::Database().Decode(Varrow::Database().Encode());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Varrow::Database;
  Database record;
  try {
    record.Decode(ByteArray(data, data + size));
  } catch (const std::exception&) {
    return 0;  // refused, as a damaged file must be
  }
  // What was read is written out again, and that must read back as the same record.
  const ByteArray written = record.Encode();
  Database again;
  again.Decode(written);
  if (again.Encode() != written) throw std::logic_error("a record read from disk does not survive saving");
  return 0;
}
