/*
 * Registers commands as words with a function, runs typed lines and reads the answer from the log.
 * Both the functions and the failures answer there, so the last logged entry is the result of a
 * line.
 */
#include "game/framework/runtime/console_commands.h"

#include "support/engine_test.h"

namespace Quorvel {
namespace {

void Show(int count, float share, bool flag, const std::string& word) {
  Log::Info("{} {} {} {}", count, share, flag, word);
}
void Ping() { Log::Info("pong"); }
void Shadowed() { Log::Info("shadowed"); }
void Later(int id, int seconds) { Log::Info("{} in {}", id, seconds); }
void Soon(int seconds) { Log::Info("in {}", seconds); }

using ConsoleCommandsTest = EngineTest;

TEST_F(ConsoleCommandsTest, ALineIsAnsweredByItsCommandOrByTheReasonWhyNot) {
  ConsoleCommands::Add({"Test", "Show"}, Show, {"count", "share", "flag", "word"});
  ConsoleCommands::Add({"test", "ping", "answers"}, Ping);
  // The same words are registered a second time, and the first registration must win.
  ConsoleCommands::Add({"test", "ping"}, Shadowed);
  // Two commands under the same words are told apart by the number of values typed.
  ConsoleCommands::Add({"test", "notif", "(id, delayInSeconds)"}, Later);
  ConsoleCommands::Add({"test", "notif", "(delayInSeconds)"}, Soon);

  const std::string usage = "test show count:int share:float flag:bool word:string";
  // Words match in any case, but values keep theirs. A line is split at single blanks, so "x  no "
  // holds four values, two of them empty, while the double blank in "test  ping" spoils the match.
  // Values that cannot be read become 0 or false.
  const std::pair<std::string, std::string> cases[] = {
      {"TEST show 3 0.5 True Word", "3 0.5 true Word"},
      {"test show x  no ", "0 0 false "},
      {"test ping and more", "pong"},
      {"test show 3", "Mismatched parameters!\n" + usage},
      {"test", "Nothing to execute!"},
      {"test  ping", "Command not found!"},
      {"test notif 2 30", "2 in 30"},
      {"test notif 30", "in 30"},
      {"test notif", "Mismatched parameters!\ntest notif (id, delayInSeconds)"},
      {"Help", "List of commands:\n" + usage +
                   "\ntest ping answers\ntest ping \ntest notif (id, delayInSeconds)\ntest notif (delayInSeconds)\n"}};
  for (const auto& [line, answer] : cases) {
    ConsoleCommands::Run(line);
    EXPECT_EQ(Logged().back(), answer) << line;
  }
}

}  // namespace
}  // namespace Quorvel
