#pragma once

#include <stdexcept>

// Something that keeps the game from starting, worded for the player in one line.
class LaunchError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};
