#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A regular expression in Perl's syntax over UTF-8, where \w, \b, \s and letter case know all of Unicode, and
// ^ and $ match at every line. Copies share the compiled form. A search that runs away throws std::runtime_error.
class Pattern {
 public:
  enum class Case { Exact, Ignore };

  struct Match {
    size_t offset;  // in bytes
    std::string text;
  };

  // Throws std::invalid_argument, saying what is wrong and where.
  explicit Pattern(std::string_view expression, Case letterCase = Case::Exact);

  // An expression that matches exactly that text.
  static std::string Escape(std::string_view text);

  bool IsMatch(std::string_view text) const;  // anywhere in it
  std::vector<Match> FindAll(std::string_view text) const;
  // Replaces every match. The replacement is taken literally.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> compiled;
};
