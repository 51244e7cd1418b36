#pragma once

#include <cstdint>

// What the profile's getters and the balance lookups answer with, and what the profile's setters take.
// Boxes travel by value, so two of them can share an expression.
template <class T>
struct ResultBox {
  constexpr ResultBox(T value = {}) : value(value) {}

  // Also keeps the value in `result`.
  static ResultBox Set(T value) { return result = value; }
  static ResultBox result;

  T value;
};

template <class T>
constinit ResultBox<T> ResultBox<T>::result;

using BoolResult = ResultBox<bool>;
using ShortResult = ResultBox<int16_t>;
using IntResult = ResultBox<int32_t>;
using LongResult = ResultBox<int64_t>;
using FloatResult = ResultBox<float>;
