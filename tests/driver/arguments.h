#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// Why a line of the script cannot be read, or has failed.
class LineError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// What follows the first word of a line, read from left to right. Each read throws a LineError that says what it lacks.
class Arguments {
 public:
  Arguments(std::string_view text, std::filesystem::path scriptFolder);

  bool AtEnd() const { return rest.empty() || rest.starts_with('#'); }  // a comment may close the line
  bool AtQuote() const { return rest.starts_with('"'); }
  bool AtPoint() const;

  std::string Word(std::string_view what);    // up to the next blank, or a quoted text
  std::string Quoted(std::string_view what);  // with the escapes of JSON
  std::string Rest(std::string_view what);    // as it stands, "#" and all
  double Number(std::string_view what);
  double Seconds();  // 0 or more
  double Seconds(double otherwise) { return AtEnd() ? otherwise : Seconds(); }
  Vec2 Point();
  // A file to read: beside the script, or else in the working directory.
  std::filesystem::path InputFile();

  void ExpectEnd() const;

 private:
  std::string_view Take(size_t length);

  std::string_view rest;
  std::filesystem::path scriptFolder;
};
