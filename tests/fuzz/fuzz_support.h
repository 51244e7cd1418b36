#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target starts from: the game's own resources and an empty home of its own, on a fake phone, with
// simulated time and no window. Errors in the log are expected of bad input and are kept out of the output.
namespace Fuzzing {

void Start();
const std::string& Home();
std::string Text(const uint8_t* data, size_t size);

}  // namespace Fuzzing
