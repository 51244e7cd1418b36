#pragma once

#include <cstddef>
#include <functional>

// How often `action` called operator new on this thread.
size_t CountAllocations(const std::function<void()>& action);
