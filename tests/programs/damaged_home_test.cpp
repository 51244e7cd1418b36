#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/assets/json.h"
#include "engine/platform/encoding.h"
#include "game/framework/storage/byte_cipher.h"
#include "programs/program_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Where the content that was in a file's place must be once the game has run on it.
enum class Kept {
  Aside,    // moved to "<file>.damaged" (or ".newer"), and the game began afresh in its place
  InPlace,  // left where it was, untouched for the whole run
  Read,     // read as it stands: every value in it is still there after the game wrote it again
};

struct Case {
  std::string file;  // in the home
  std::string damage;
  Kept kept;
  std::string asideAs;  // the word after the file's name when it is kept aside
  std::string notice;   // what the player is told, or nothing
  bool progressKept;    // whether the player goes on where they were
  std::string logged;   // what the log must say of it, or nothing
};

using Spoiler = std::function<void(const fs::path&)>;

std::string Bytes(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void Overwrite(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// What a torn or zero-filled write leaves: a NUL byte in the middle or at the end, a NUL between the whole file and
// more of it, or a tail of zeros, over the file's last quarter or after all of it. None of it is ever written.
std::map<std::string, std::function<std::string(const std::string&)>> NulDamage() {
  using namespace std::string_literals;
  return {
      {"nul inside",
       [](const std::string& bytes) {
         return bytes.substr(0, bytes.size() / 2) + "\0"s + bytes.substr(bytes.size() / 2);
       }},
      {"nul at end", [](const std::string& bytes) { return bytes + "\0"s; }},
      {"nul then more", [](const std::string& bytes) { return bytes + "\0"s + bytes; }},
      {"zeroed tail",
       [](const std::string& bytes) {
         return bytes.substr(0, bytes.size() * 3 / 4) + std::string(bytes.size() - bytes.size() * 3 / 4, '\0');
       }},
      {"zeros after", [](const std::string& bytes) { return bytes + std::string(4096, '\0'); }},
  };
}

// The key of the stored objects' cipher, as the game makes it from its asset.
ByteArray CipherKey(const fs::path& checkout) {
  const Json core = Json::Parse(Bytes(checkout / "assets/Configs/Core.json"))["securityOptions"];
  const std::string salt = core["salt"].AsText();
  return TextToBytes(core["cryptokey"].AsText() + Md5::Hex(salt + salt));
}

// Every way a disk, a crash, a copy or a person can damage a file of the home.
std::map<std::string, Spoiler> Spoilers(const fs::path& checkout) {
  std::map<std::string, Spoiler> spoilers = {
      {"cut", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"flipped",
       [](const fs::path& file) {
         // In the save file, a bit of the first counter's third word; in the others, the first byte.
         const bool save = file.filename() == "Profile.Data";
         std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
         const std::streamoff at = save ? 4 + 4 + 2 + 2 + 24 + 4 + 8 : 0;
         bytes.seekg(at);
         const char byte = static_cast<char>(bytes.get() ^ 0x10);
         bytes.seekp(at);
         bytes.put(byte);
       }},
      // What a crash can leave of a file that was being written: the game never writes one.
      {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"removed", [](const fs::path& file) { fs::remove(file); }},
      {"zeros",
       [](const fs::path& file) {
         const auto size = fs::exists(file) ? fs::file_size(file) : 64;
         std::ofstream(file, std::ios::binary) << std::string(size, '\0');
       }},
      {"newer",
       [](const fs::path& file) {
         std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
         const char low = static_cast<char>(bytes.get() + 1);
         bytes.seekp(0);
         bytes.put(low);
       }},
      {"unknown",
       [](const fs::path& file) {
         if (file.filename() == "Profile.Data") {
           std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
           bytes.write("\xfb\xff\xff\xff", 4);  // layout -5
         } else {
           std::ofstream(file) << "[1, 2, 3]";
         }
       }},
      {"huge",
       [](const fs::path& file) {
         if (file.filename() == "settings.json") {
           std::ofstream out(file);
           out << "{";
           for (int key = 0; key < 200'000; ++key) out << fmt::format("\"key {}\": {},", key, key);
           out << "\"last\": 0}";
         } else {
           std::ofstream(file, std::ios::app | std::ios::binary) << std::string(16 << 20, '\x7f');
         }
       }},
      {"folder",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directories(file / "inside");
       }},
      {"link",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_symlink(file, file);  // a loop, which not even the superuser can read
       }},
  };
  for (const auto& [name, damage] : NulDamage()) {
    spoilers[name] = [damage](const fs::path& file) { Overwrite(file, damage(Bytes(file))); };
    // The same within an enciphered file, where the game reads it.
    spoilers["enciphered " + name] = [damage, key = CipherKey(checkout)](const fs::path& file) {
      const std::string text = BytesToText(Quorvel::ByteCipher::Decrypt(TextToBytes(Bytes(file)), key));
      Overwrite(file, BytesToText(Quorvel::ByteCipher::Encrypt(TextToBytes(damage(text)), key)));
    };
  }
  return spoilers;
}

class DamagedHome : public ProgramTest {
 protected:
  Json Run(const std::string& script, const std::string& clock = "2026-03-10T09:00:00",
           const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments = {"varrow-drive", "-", "--home", "home", "--clock", clock};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const Result result = Execute(arguments, script + "state\n");
    lastLog = result.log;
    EXPECT_EQ(result.status, 0) << result.log.substr(result.log.size() > 3000 ? result.log.size() - 3000 : 0);
    return result.status == 0 ? Json::Parse(result.output) : Json();
  }

  // Each state that the script asks for, in order.
  std::vector<Json> States(const std::string& script) {
    const Result result = Execute({"varrow-drive", "-", "--home", "home"}, script);
    EXPECT_EQ(result.status, 0) << result.log.substr(result.log.size() > 3000 ? result.log.size() - 3000 : 0);
    std::vector<Json> states;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("{")) states.push_back(Json::Parse(line));
    }
    return states;
  }

  fs::path Home() const { return Scratch() / "home"; }
  fs::path TimersFile() const {
    for (const auto& entry : fs::directory_iterator(Home() / "data")) {
      if (entry.path().extension() == ".quorvel") return entry.path();
    }
    throw std::runtime_error("no stored timers");
  }

  // The stand-in keeps a file aside as it writes it next, so each of its runs does what writes that file.
  struct Writer {
    std::vector<std::string> arguments;
    std::string script;
  };
  static std::map<std::string, Writer> Writers() {
    return {
        {"plugin/store.json",
         {OnFixture({}, "PluginSampleStore"),
          "wait 1\ntap billing_feature\ntap initialize\nwait 1\ntap get_sku_details\nwait 1\ntap purchase\nwait 1\n"
          "tap \"Buy\"\nwait 1\nexpect /buttons contains {\"path\": "
          "\"ui/sample/right/list/viewport/content/consumeoracknowledge\"}\n"}},
        {"plugin/cloud.json",
         {{"--scene", "PluginSample"},
          "wait 1\ntap game_services_feature\ntap initialize\nwait 1\ntap save\nwait 1\n"
          "expect /labels contains \"[Test] [GameService] save result:True\"\n"}},
        {"plugin/consent.json",
         {{"--scene", "PluginSample"}, "wait 1\ntap google_ump_feature\ntap request_consent\nwait 1\n"}},
    };
  }

  // Damages a copy of a home that has played the first chapter as each case says, runs the game on it, and checks what
  // became of the file.
  void Play(const std::vector<Case>& all) {
    using enum Kept;
    const std::map<std::string, Spoiler> spoil = Spoilers(Checkout());
    const std::map<std::string, Writer> writers = Writers();
    const std::string profiles = (Checkout() / "tests/scenarios/profiles").string();

    const Json before = Run("profile " + profiles + "/chapter_1.json\nawait State_Main\nwait 1.1\n");
    const fs::path played = Scratch() / "played";
    fs::rename(Home(), played);
    for (const Case& test : all) {
      SCOPED_TRACE(test.file + ", " + test.damage);
      fs::remove_all(Home());
      fs::copy(played, Home(), fs::copy_options::recursive);
      const fs::path file = test.file == "timers" ? TimersFile() : Home() / test.file;
      if (test.file.starts_with("plugin/")) std::ofstream(file) << R"({"written": "by an earlier run"})";
      spoil.at(test.damage)(file);
      const std::string content = Content(file);

      const auto writer = writers.find(test.file);
      const Json after =
          Run("allow \"damaged\"\nallow \"Can't\"\nallow \"newer version\"\nallow \"Timer\"\nallow \"settings\"\n" +
                  (writer == writers.end() ? "wait 4\n" : writer->second.script),
              "2026-03-10T09:00:00", writer == writers.end() ? std::vector<std::string>{} : writer->second.arguments);
      if (after.IsNull()) continue;
      const std::string shown = after["labels"].IsArray() && !after["labels"].Items().empty()
                                    ? after["labels"].Items()[0]["text"].AsText()
                                    : "";
      if (test.notice.empty()) {
        EXPECT_EQ(after["popups"].Dump().find("Popup_Confirm"), std::string::npos) << shown;
      } else {
        EXPECT_THAT(shown, HasSubstr(test.notice));
        EXPECT_EQ(shown.find('/'), std::string::npos) << "the player sees no path";
      }
      if (!test.logged.empty()) {
        EXPECT_THAT(lastLog, HasSubstr(test.logged));
      }
      const int sessions = static_cast<int>(before["profile"]["sessions"].AsInteger());
      EXPECT_EQ(after["profile"]["sessions"].AsInteger(), test.progressKept ? sessions + 1 : 1);

      const fs::path aside = file.string() + "." + test.asideAs;
      switch (test.kept) {
        case Aside:
          EXPECT_EQ(Content(aside), content);
          if (writer != writers.end()) {
            EXPECT_TRUE(Json::TryParse(Content(file))) << "written anew";
          }
          break;
        case InPlace:
          EXPECT_EQ(Content(file), content);
          break;
        case Read: {
          const Json written = Json::Parse(Content(file));
          std::map<std::string, std::string> values;
          for (const auto& [key, value] : written.Members()) values[key] = value.Dump();
          const Json read = Json::Parse(content);
          for (const auto& [key, value] : read.Members()) {
            if (key != "last" && values[key] != value.Dump()) {
              ADD_FAILURE() << key << " is lost";
              break;
            }
          }
          break;
        }
      }
    }
  }

  std::string lastLog;  // of the last run

  // The bytes, or for what is no file, its type.
  static std::string Content(const fs::path& path) {
    const fs::file_type type = fs::symlink_status(path).type();
    if (type != fs::file_type::regular) return fmt::format("<{}>", static_cast<int>(type));
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }
};

// Every file that the game keeps in its home, damaged in every way a disk, a crash, a copy or a person can damage it:
// the game starts, tells the player what they lost, and never writes over what it could not read.
TEST_F(DamagedHome, EveryStoredFileDamagedInEveryWayHasItsOutcome) {
  const std::string lost = "damaged";
  const std::string unreadable = "could not be read";
  const std::string newer = "newer version";
  const std::string countdowns = "countdowns";
  using enum Kept;
  const std::vector<Case> cases = {
      {"data/Profile.Data", "cut", Aside, "damaged", lost, false},
      {"data/Profile.Data", "flipped", Aside, "damaged", lost, false},
      {"data/Profile.Data", "zeros", Aside, "damaged", lost, false},
      {"data/Profile.Data", "newer", Aside, "newer", newer, false},
      {"data/Profile.Data", "unknown", Aside, "damaged", lost, false},
      {"data/Profile.Data", "huge", Aside, "damaged", lost, false},
      {"data/Profile.Data", "folder", InPlace, "", unreadable, false},
      {"data/Profile.Data", "link", InPlace, "", unreadable, false},
      {"timers", "cut", Aside, "damaged", countdowns, true},
      {"timers", "flipped", Aside, "damaged", countdowns, true},
      {"timers", "zeros", Aside, "damaged", countdowns, true},
      {"timers", "huge", Aside, "damaged", countdowns, true},
      {"timers", "folder", InPlace, "", countdowns, true},
      {"timers", "link", InPlace, "", countdowns, true},
      {"settings.json", "cut", Aside, "damaged", "", true},
      {"settings.json", "flipped", Aside, "damaged", "", true},
      {"settings.json", "zeros", Aside, "damaged", "", true},
      {"settings.json", "unknown", Aside, "damaged", "", true},
      {"settings.json", "huge", Read, "", "", true},
      {"settings.json", "folder", InPlace, "", "", true},
      {"settings.json", "link", InPlace, "", "", true},
  };
  std::vector<Case> all = cases;
  for (const auto& [file, writer] : Writers()) {
    for (const char* damage : {"cut", "zeros", "unknown", "huge", "folder", "link"}) {
      all.push_back({file, damage, Aside, "damaged", "", true});
    }
  }

  Play(all);
}

// A file whose first part is whole, then a NUL byte or zeros, is as damaged as one cut short: every file of the home
// that the game reads is kept aside and told of, or left as it is, and never taken as sound and written over.
TEST_F(DamagedHome, EveryFileOfTheHomeWithANulByteOrAZeroTailIsDamaged) {
  using enum Kept;
  std::vector<Case> all;
  for (const auto& [damage, spoil] : NulDamage()) {
    const std::vector<Case> cases = {
        {"data/Profile.Data", damage, Aside, "damaged", "damaged", false, "Profile.Data is kept as"},
        {"timers", damage, Aside, "damaged", "countdowns", true, "is kept as"},
        {"timers", "enciphered " + damage, Aside, "damaged", "countdowns", true, "is kept as"},
        {"settings.json", damage, Aside, "damaged", "", true, "settings.json are damaged"},
        {"device_id", damage, Aside, "damaged", "", true, "The device id in"},
        {"data/CountedDay", damage, Aside, "damaged", "", true, "The counted day in"},
        // Read at the start and never written: ignored, and left as it is.
        {"plugin/options.json", damage, InPlace, "", "", true, "options.json is ignored"},
    };
    all.insert(all.end(), cases.begin(), cases.end());
    for (const auto& [file, writer] : Writers())
      all.push_back({file, damage, Aside, "damaged", "", true, "is ignored"});
  }
  Play(all);
}

// The date of the day counted last is in the settings and its countdown in the timers: with both gone at one start on
// the same date, the day is not counted a second time.
TEST_F(DamagedHome, TheSettingsAndTheTimersLostTogetherCountNoSecondDay) {
  const std::string profiles = (Checkout() / "tests/scenarios/profiles").string();
  const std::map<std::string, Spoiler> losses = Spoilers(Checkout());
  for (const auto& [settingsLoss, timersLoss] :
       std::vector<std::pair<std::string, std::string>>{{"cut", "cut"}, {"cut", "emptied"}, {"removed", "emptied"}}) {
    SCOPED_TRACE("settings " + settingsLoss + ", timers " + timersLoss);
    fs::remove_all(Home());
    const Json before = Run("profile " + profiles + "/chapter_1.json\nawait State_Main\nwait 1.1\n");
    losses.at(settingsLoss)(Home() / "settings.json");
    losses.at(timersLoss)(TimersFile());

    const Json after = Run("allow \"damaged\"\nallow \"Timer\"\nallow \"settings\"\nwait 4\n");
    ASSERT_FALSE(after.IsNull());
    EXPECT_EQ(after["profile"]["activeDayCount"].AsInteger(), before["profile"]["activeDayCount"].AsInteger());
    EXPECT_EQ(after["profile"]["sessions"].AsInteger(), before["profile"]["sessions"].AsInteger() + 1);
    EXPECT_THAT(after["labels"].Dump(), HasSubstr("countdowns"));
  }
}

// A run that cannot read the saved game plays a new one and saves none of it, and so not the day it counted either:
// once the save can be read again, that day is a new one for it.
TEST_F(DamagedHome, ADayPlayedBesideAnUnreadableSaveIsStillCountedForIt) {
  const std::string profiles = (Checkout() / "tests/scenarios/profiles").string();
  const Json before = Run("profile " + profiles + "/chapter_1.json\nawait State_Main\nwait 1.1\n");
  const fs::path file = Home() / "data/Profile.Data";
  fs::rename(file, Scratch() / "away");
  fs::create_symlink(file, file);

  const Json unread = Run("allow \"Can't\"\nwait 4\n", "2026-03-11T09:00:00");
  ASSERT_FALSE(unread.IsNull());
  EXPECT_THAT(unread["labels"].Dump(), HasSubstr("could not be read"));
  fs::remove(file);
  fs::rename(Scratch() / "away", file);

  const Json after = Run("wait 4\n", "2026-03-11T10:00:00");
  ASSERT_FALSE(after.IsNull());
  EXPECT_EQ(after["profile"]["activeDayCount"].AsInteger(), before["profile"]["activeDayCount"].AsInteger() + 1);
}

// A start that set a save or its countdowns aside can end at any moment before the player has closed the notice that
// says so: killed or quit before the loading cover has gone, while the game is in the background, or with the notice
// on screen. The next start tells them again, and so does every one after it until they have closed it.
TEST_F(DamagedHome, ASaveSetAsideIsToldAtEveryStartUntilThePlayerHasClosedItsNotice) {
  const std::string profiles = (Checkout() / "tests/scenarios/profiles").string();
  const std::map<std::string, Spoiler> spoil = Spoilers(Checkout());
  struct SetAside {
    std::string file;
    std::string damage;
    std::string notice;
    bool progressKept;        // or else a new game begins
    std::string beside = "";  // a copy kept aside by an earlier start, told then: "newer", "readable newer", "damaged"
    bool timersToo = false;   // the timers damaged at the same start
  };
  // Each copy is told as what it is, whatever lies beside it. A readable copy from a newer version, told long ago,
  // comes back only in place of the new game once the player has read of the damage.
  const std::vector<SetAside> cases = {
      {"data/Profile.Data", "cut", "damaged", false},
      {"data/Profile.Data", "newer", "newer version", false},
      {"timers", "cut", "countdowns", true},
      {"timers", "emptied", "countdowns", true},
      {"data/Profile.Data", "cut", "damaged", false, "readable newer"},
      {"data/Profile.Data", "cut", "damaged", false, "newer", true},
      {"data/Profile.Data", "newer", "newer version", false, "damaged", true},
  };
  const std::vector<std::string> endings = {
      "wait 0.5\nkill",
      "wait 1.5\nquit",
      "wait 2.5\nkill",
      "wait 1.2\nbackground\nkill",
      "await Popup_Confirm\nkill",
      "await Popup_Confirm\nquit",
  };
  const std::vector<Json> before =
      States("profile " + profiles + "/chapter_1.json\nawait State_Main\nwait 1.1\nstate\n");
  ASSERT_EQ(before.size(), 1u);
  const int64_t sessions = before[0]["profile"]["sessions"].AsInteger();
  const fs::path played = Scratch() / "played";
  fs::rename(Home(), played);
  for (const SetAside& test : cases) {
    for (const std::string& ending : endings) {
      SCOPED_TRACE(test.file + ", " + test.damage + ", " + ending);
      fs::remove_all(Home());
      fs::copy(played, Home(), fs::copy_options::recursive);
      const fs::path record = Home() / "data/Profile.Data";
      if (test.beside == "damaged") std::ofstream(record.string() + ".damaged") << "kept";
      if (test.beside.ends_with("newer")) fs::copy_file(record, record.string() + ".newer");
      if (test.beside == "newer") spoil.at("newer")(record.string() + ".newer");
      if (test.timersToo) spoil.at("cut")(TimersFile());
      spoil.at(test.damage)(test.file == "timers" ? TimersFile() : Home() / test.file);

      const std::vector<Json> states =
          States(fmt::format("allow \"damaged\"\nallow \"newer version\"\n{}\nwait 4\nstate\n{}\nwait 4\nstate\n"
                             "tap \"OK\"\nwait 1.1\nkill\nwait 4\nstate\n",
                             ending, ending));
      ASSERT_EQ(states.size(), 3u);
      for (const Json& told : {states[0], states[1]}) {
        EXPECT_THAT(told["popups"].Dump(), HasSubstr("Popup_Confirm"));
        EXPECT_THAT(told["labels"].Dump(), HasSubstr(test.notice));
      }
      EXPECT_EQ(states[2]["popups"].Dump().find("Popup_Confirm"), std::string::npos) << "it has been read";
      if (test.progressKept) {
        EXPECT_GT(states[2]["profile"]["sessions"].AsInteger(), sessions);
      } else if (test.beside == "readable newer") {
        EXPECT_EQ(states[2]["profile"]["sessions"].AsInteger(), sessions + 1) << "played in place of the new game";
      } else {
        EXPECT_EQ(states[2]["profile"]["sessions"].AsInteger(), 2);
      }
    }
  }
}

// A save kept aside because it came from a newer version is played again once the game can read it, in place of no
// record or of a new player's that was never played; beside a game that has been played, it stays where it is.
TEST_F(DamagedHome, ASaveFromANewerVersionIsPlayedAgainOnceTheGameCanReadIt) {
  const std::string profiles = (Checkout() / "tests/scenarios/profiles").string();
  const std::vector<Json> before =
      States("profile " + profiles + "/chapter_1.json\nawait State_Main\nwait 1.1\nstate\n");
  ASSERT_EQ(before.size(), 1u);
  const fs::path played = Scratch() / "played";
  fs::rename(Home(), played);
  ASSERT_EQ(States("await State_Intro\nwait 1.1\n").size(), 0u);  // a new player's, never played
  const fs::path fresh = Scratch() / "fresh";
  fs::rename(Home(), fresh);

  for (const std::string inPlace : {"none", "a new player's", "a played one"}) {
    SCOPED_TRACE(inPlace);
    fs::remove_all(Home());
    fs::copy(played, Home(), fs::copy_options::recursive);
    const fs::path file = Home() / "data/Profile.Data";
    fs::rename(file, file.string() + ".newer");
    if (inPlace == "a new player's") fs::copy_file(fresh / "data/Profile.Data", file);
    if (inPlace == "a played one") fs::copy_file(played / "data/Profile.Data", file);
    const std::string kept = Content(file.string() + ".newer");

    const Result result = Execute({"varrow-drive", "-", "--home", "home"}, "wait 4\nstate\n");
    ASSERT_EQ(result.status, 0) << result.log.substr(result.log.size() > 3000 ? result.log.size() - 3000 : 0);
    const Json after = Json::Parse(result.output);
    EXPECT_EQ(after["popups"].Dump().find("Popup_Confirm"), std::string::npos) << "there is nothing to tell";
    if (inPlace == "a played one") {
      EXPECT_EQ(Content(file.string() + ".newer"), kept);
      EXPECT_THAT(result.log, HasSubstr("from a newer version of the game is kept as"));
    } else {
      EXPECT_FALSE(fs::exists(file.string() + ".newer"));
      EXPECT_EQ(after["screen"].AsText(), "State_Main");
      EXPECT_EQ(after["profile"]["sessions"].AsInteger(), before[0]["profile"]["sessions"].AsInteger() + 1);
      EXPECT_EQ(after["profile"]["coins"], before[0]["profile"]["coins"]);
    }
  }
}

}  // namespace
