#pragma once

#include <unistd.h>

#include <utility>

// Owns a file or socket of the operating system. False when the call that was to open it failed.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number(number) {}
  Descriptor(Descriptor&& other) noexcept : number(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  explicit operator bool() const { return number >= 0; }
  int Get() const { return number; }
  int Release() { return std::exchange(number, -1); }

 private:
  int number;
};
