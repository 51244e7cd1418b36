#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "desktop/home.h"
#include "desktop/plugin/plugin_files.h"
#include "engine/core/date_time.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/runtime/application.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/storage/core.h"
#include "game/profile/database.h"
#include "game/profile/profile.h"
#include "game/screens/boot/app.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStandInFiles[] = {"plugin/store.json", "plugin/cloud.json", "plugin/consent.json"};

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int EnvironmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : fallback;
}

// Whether a text is one whole JSON value, with blanks and comments around its tokens as the game allows, and nothing
// else: no byte below a blank outside the blanks, and nothing after the value. The game's reader is not asked.
class WholeJson {
 public:
  static bool Judge(std::string_view text) {
    WholeJson reader(text);
    return reader.Value(0) && (reader.Blanks(), reader.at == text.size());
  }

 private:
  explicit WholeJson(std::string_view text) : text(text) {}

  bool Blanks() {
    while (at < text.size()) {
      const char c = text[at];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++at;
      } else if (text.substr(at, 2) == "//") {
        at = std::min(text.find_first_of("\n\r", at), text.size());
      } else if (text.substr(at, 2) == "/*") {
        const size_t end = text.find("*/", at + 2);
        if (end == text.npos) return false;
        at = end + 2;
      } else {
        break;
      }
    }
    return true;
  }

  bool Word(std::string_view word) {
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }

  bool Digits() {
    const size_t from = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at > from;
  }

  bool Number() {
    Word("-");
    if (!Word("0") && !Digits()) return false;
    if (Word(".") && !Digits()) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
      ++at;
      if (!Word("+")) Word("-");
      if (!Digits()) return false;
    }
    return true;
  }

  bool Text() {
    if (!Word("\"")) return false;
    while (at < text.size()) {
      const unsigned char c = text[at++];
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (at >= text.size()) return false;
      const char escape = text[at++];
      if (escape == 'u') {
        for (int digit = 0; digit < 4; ++digit, ++at) {
          if (at >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[at]))) return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }

  bool Items(char close, bool members, int depth) {
    if (!Blanks()) return false;
    if (Word(std::string_view(&close, 1))) return true;
    do {
      if (!Blanks()) return false;
      if (members && !(Text() && Blanks() && Word(":"))) return false;
      if (!Value(depth + 1) || !Blanks()) return false;
    } while (Word(","));
    return Word(std::string_view(&close, 1));
  }

  bool Value(int depth) {
    if (depth > 100 || !Blanks() || at >= text.size()) return false;
    switch (text[at]) {
      case '{':
        return ++at, Items('}', true, depth);
      case '[':
        return ++at, Items(']', false, depth);
      case '"':
        return Text();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  std::string_view text;
  size_t at = 0;
};

// Plays starts of the game on a home whose files a seeded random source has damaged, each start in a process of its
// own, as a player's would be.
class DamagedFiles : public GameTest {
 protected:
  // A start that reads every file of the home as the game does, then writes each as the game goes on to: the settings
  // and the countdowns change, the notice of a loss is read, the stand-in writes its files, and the game quits. Its log
  // goes to `log`.
  void Start(int sequence) {
    std::cout.flush();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const ::Home home(Home(), 7);
      Quorvel::Timer::InitializeTimer();
      Profile::OnInitialize();
      Quorvel::Loader::Create();
      RunFrames(5);
      Quorvel::Audio::AudioPlayer::OnInitialize();
      App::OnLoadCompleted();  // which reads the day counted last
      std::vector<std::optional<Json>> read;
      for (const char* file : kStandInFiles) {
        read.emplace_back();
        Plugin::ReadJson(Home() / file, [&](const Json& json) { read.back() = json; });
      }
      Settings::SetInt("sequence", sequence);
      Quorvel::Timer::Set(77, 60);
      if (Profile::LoadNotice()) Profile::NoticeRead();
      Quorvel::Timer::LossTold();
      for (size_t file = 0; file < std::size(kStandInFiles); ++file) {
        Plugin::WriteJson(Home() / kStandInFiles[file],
                          read[file].value_or(Json(Json::Object{{"sequence", sequence}})));
      }
      RunSeconds(1.1);
      Application::Quit();
      Files::Flush();
      {
        std::ofstream out(Scratch() / "log");
        for (const std::string& line : Logged()) out << line << '\n';
      }
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start ended with " << status;
  }

  // Every file of the home that the game reads, by its place in it.
  std::vector<std::string> ReadFiles() const {
    std::vector<std::string> files = {"settings.json", "device_id", "data/Profile.Data", "data/CountedDay"};
    for (const auto& entry : fs::directory_iterator(Home() / "data")) {
      if (entry.path().extension() == ".quorvel") files.push_back("data/" + entry.path().filename().string());
    }
    files.insert(files.end(), std::begin(kStandInFiles), std::end(kStandInFiles));
    return files;
  }

  // Whether the game could take these bytes for the file as a whole: they are no damage that it can know.
  static bool Sound(const std::string& file, const std::string& bytes) {
    if (bytes.empty()) return true;  // nothing in it to lose
    if (file == "device_id") return false;
    if (file == "data/CountedDay") {
      // Another date, in the eight digits that the game writes.
      const bool digits = bytes.size() == 8 && std::ranges::all_of(bytes, [](char c) { return c >= '0' && c <= '9'; });
      const int day = digits ? std::stoi(bytes) : 0;
      return digits && DateTime::IsValid(day / 10000, day / 100 % 100, day % 100);
    }
    if (file == "data/Profile.Data") {
      // Its own reader is the judge here: it fits what it reads to the tables, and refuses whatever else it does not
      // know, as docs/saving.md lists.
      try {
        Database record;
        record.Decode(TextToBytes(bytes));
        return true;
      } catch (const std::exception&) {
        return false;
      }
    }
    if (file.ends_with(".quorvel")) return WholeJson::Judge(BytesToText(Quorvel::Core::Decrypt(TextToBytes(bytes))));
    return WholeJson::Judge(bytes);
  }

  // A NUL or a run of zeros written over or put in, a cut, or a few stray bytes.
  static std::string Damage(std::string bytes, std::mt19937& random, std::string& said) {
    const auto place = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size)(random); };
    const size_t at = place(bytes.size());
    switch (std::uniform_int_distribution(0, 6)(random)) {
      case 0:
        said += fmt::format(" NUL put in at {}", at);
        return bytes.insert(at, 1, '\0');
      case 1:
        if (bytes.empty()) return bytes;
        said += fmt::format(" NUL over {}", at - (at == bytes.size()));
        bytes[at - (at == bytes.size())] = '\0';
        return bytes;
      case 2: {
        const size_t length = 1 + place(64);
        said += fmt::format(" {} zeros over {}", length, at);
        return bytes.replace(at, length, std::string(std::min(length, bytes.size() - at), '\0'));
      }
      case 3: {
        const size_t length = 1 + place(4096);
        said += fmt::format(" {} zeros after", length);
        return bytes + std::string(length, '\0');
      }
      case 4:
        said += fmt::format(" cut at {}", at);
        return bytes.substr(0, at);
      case 5: {
        std::string stray(1 + place(3), ' ');
        for (char& c : stray) c = static_cast<char>(std::uniform_int_distribution(0, 255)(random));
        said += fmt::format(" {} stray bytes put in at {}", stray.size(), at);
        return bytes.insert(at, stray);
      }
      default: {
        if (bytes.empty()) return bytes;
        const size_t over = at - (at == bytes.size());
        said += fmt::format(" a stray byte over {}", over);
        bytes[over] = static_cast<char>(std::uniform_int_distribution(0, 255)(random));
        return bytes;
      }
    }
  }
};

// Damage that the game can know, it must: no damaged file of the home is ever written over or removed without its bytes
// kept aside beside it and a line that names it. What it cannot know is bytes that make a whole file of their own.
TEST_F(DamagedFiles, NoDamagedFileIsEverReplacedWithoutACopyKeptAsideAndTold) {
  Start(-1);  // the home of a player who has played
  const fs::path played = Scratch() / "played";
  fs::copy(Home(), played, fs::copy_options::recursive);
  const std::vector<std::string> files = ReadFiles();
  ASSERT_EQ(files.size(), 8u) << "every file the game reads is there";

  const int from = EnvironmentNumber("VARROW_SEQUENCE_FROM", 0);
  const int count = EnvironmentNumber("VARROW_SEQUENCES", 200);
  int failing = 0;
  for (int sequence = from; sequence < from + count && failing < 5; ++sequence) {
    fs::remove_all(Home());
    fs::copy(played, Home(), fs::copy_options::recursive);
    std::mt19937 random(static_cast<uint32_t>(sequence));
    std::map<std::string, std::string> damaged;
    std::string said;
    for (int times = std::uniform_int_distribution(1, 3)(random); times > 0; --times) {
      const std::string& file = files[std::uniform_int_distribution<size_t>(0, files.size() - 1)(random)];
      said += " " + file + ":";
      const std::string bytes = damaged.contains(file) ? damaged[file] : Bytes(Home() / file);
      damaged[file] = Damage(bytes, random, said);
    }
    for (const auto& [file, bytes] : damaged) std::ofstream(Home() / file, std::ios::binary) << bytes;

    Start(sequence);
    const std::string log = Bytes(Scratch() / "log");
    for (const auto& [file, bytes] : damaged) {
      const fs::path path = Home() / file;
      const bool sound = Sound(file, bytes);
      TakeErrors();  // what the record's reader said of it
      if (bytes == Bytes(played / file) || (fs::exists(path) && Bytes(path) == bytes) || sound) continue;
      bool kept = false;
      for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        kept |=
            name.starts_with(path.filename().string() + ".") && !name.ends_with(".tmp") && Bytes(entry.path()) == bytes;
      }
      const bool told = log.find(path.string()) != std::string::npos;
      if (!kept || !told) {
        ++failing;
        ADD_FAILURE() << "sequence " << sequence << " (VARROW_SEQUENCE_FROM=" << sequence
                      << " VARROW_SEQUENCES=1):" << said << "\n  " << file << (kept ? " kept aside" : " lost")
                      << (told ? ", told" : ", not told");
      }
    }
  }
}

}  // namespace
}  // namespace Varrow
