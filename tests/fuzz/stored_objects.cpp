// The stored-object reader, on a file that holds the input's text enciphered as the game writes it, read back as the
// timers, which are what the game keeps in such a file.
#include <stdexcept>

#include "engine/assets/json.h"
#include "engine/platform/files.h"
#include "fuzz/fuzz_support.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/storage/core.h"
#include "game/framework/storage/secure_prefs.h"

namespace {

constexpr std::string_view kTimerKey = "Quorvel.Timer";
constexpr std::string_view kOtherKey = "Fuzz.Object";

void Store(std::string_view key, const ByteArray& plain) {
  using namespace Quorvel;
  const std::string file = Files::DataFolder() + "/" + SecurePrefs::EncryptName(key) + ".quorvel";
  if (!Files::Write(file, Core::Encrypt(plain))) throw std::runtime_error("cannot write " + file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzzing::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Quorvel;
  const ByteArray plain(data, data + size);

  Store(kOtherKey, plain);
  try {
    // Whatever is read must write out and read back the same.
    if (const std::optional<Json> json = SecurePrefs::GetJson(kOtherKey)) {
      SecurePrefs::SetJson(kOtherKey, *json);
      if (SecurePrefs::GetJson(kOtherKey) != json) throw std::logic_error("a stored object does not survive saving");
    }
  } catch (const JsonError&) {
  }

  Timer::RemoveAll();
  Store(kTimerKey, plain);
  try {
    Timer::Load();
    for (const int id : {0, 1, 4, -1}) {
      if (Timer::Exist(id)) Timer::GetRemainSeconds(id, 0);
    }
    Timer::Save();
  } catch (const JsonError&) {
  }
  // As each frame does, or the answers of the writes would pile up.
  Files::DeliverResults();
  return 0;
}
