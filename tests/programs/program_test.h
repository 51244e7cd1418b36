#pragma once

#include <string>
#include <vector>

#include "support/engine_test.h"

// Base of tests that run the built programs from outside, without a display and with the scratch folder as their
// working directory.
class ProgramTest : public EngineTest {
 protected:
  struct Result {
    int status;  // of the exit; 128 and the signal's number for a death
    std::string output;
    std::string log;
  };

  // `command` begins with a program's name, or with "NAME=value" words for its environment. Calls that name a folder of
  // the scratch folder of their own for the input, output and log may run at the same time.
  Result Execute(std::vector<std::string> command, const std::string& input = {}, const std::string& folder = ".");
  // The options that start a scene of tests/fixture.
  static std::vector<std::string> OnFixture(std::vector<std::string> command, const std::string& scene);

  void WriteFile(const std::string& file, std::string_view content);
  std::string ReadFile(const std::string& file);
};
