#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "game/profile/records/profile_model.h"
#include "game/profile/secure_int.h"

template <>
struct Codec<Varrow::SecureInt> {
  static void Read(Varrow::SecureInt& counter, const Json& json, FieldReader& reader) {
    int32_t value = 0;
    Codec<int32_t>::Read(value, json, reader);
    counter = value;
  }
  static Json Write(Varrow::SecureInt counter) { return int32_t{counter}; }
};

namespace Varrow {

// Takes a record's list of fields, and writes them, reads them, or describes them for JSON.
class RecordLayout {
 public:
  explicit RecordLayout(Quorvel::BufferWriter& writer) : writer(&writer) {}
  explicit RecordLayout(Quorvel::BufferReader& reader) : reader(&reader) {}
  explicit RecordLayout(Fields& fields) : fields(&fields) {}

  bool Writing() const { return writer != nullptr; }
  bool Reading() const { return reader != nullptr; }

  template <class T>
  void operator()(std::string_view name, T& member) {
    if (fields) {
      (*fields)(name, member);
    } else {
      Bytes(member);
    }
  }

  // Fails the read, like a file that ends too soon.
  [[noreturn]] static void Refuse(std::string_view what, int64_t value);

 private:
  void Bytes(bool& value);
  void Bytes(uint8_t& value);
  void Bytes(int16_t& value);
  void Bytes(int32_t& value);
  void Bytes(float& value);
  void Bytes(std::string& value);
  void Bytes(SecureInt& counter);

  // One byte, which must be one of the values.
  template <Enumeration E>
  void Bytes(E& value) {
    auto byte = static_cast<uint8_t>(value);
    Bytes(byte);
    value = static_cast<E>(byte);
    bool known = IsNamed(value);
    if constexpr (requires { E::Count; }) known = known && value != E::Count;
    if (reader && !known) Refuse(TypeName<E>(), byte);
  }

  template <class T>
  requires requires { &T::Load; }
  void Bytes(T& record) { reader ? record.Load(*reader) : record.Save(*writer); }

  template <class T>
  void Bytes(Shared<T>& record) {
    if (reader) record = MakeShared<T>();  // whoever holds the old one keeps it as it was
    Bytes(*record);
  }

  template <class T>
  void Bytes(std::vector<T>& list) {
    list.resize(Count(list.size()));
    for (T& item : list) Bytes(item);
  }

  // Without a count.
  template <class T, size_t kSize>
  void Bytes(std::array<T, kSize>& list) {
    for (T& item : list) Bytes(item);
  }

  size_t Count(size_t size);

  Quorvel::BufferWriter* writer = nullptr;
  Quorvel::BufferReader* reader = nullptr;
  Fields* fields = nullptr;
};

}  // namespace Varrow
