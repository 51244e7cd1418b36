#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// An empty folder for the game's home, removed with all in it when this object goes.
class TemporaryHome {
 public:
  TemporaryHome() : folder(std::filesystem::temp_directory_path() / "varrow-home-XXXXXX") {
    if (mkdtemp(folder.data())) return;
    throw std::system_error(errno, std::generic_category(), "cannot make the home folder " + folder);
  }
  TemporaryHome(const TemporaryHome&) = delete;
  ~TemporaryHome() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string folder;
};
