#pragma once

#include <functional>

class Fields;

namespace Quorvel {
class BufferReader;
class BufferWriter;
}  // namespace Quorvel

namespace Varrow {

class RecordLayout;

namespace RecordDetail {

using Listing = std::function<void(RecordLayout&)>;

void Write(Quorvel::BufferWriter& writer, const Listing& listing);
void Read(Quorvel::BufferReader& reader, const Listing& listing);
void Describe(Fields& fields, const Listing& listing);

}  // namespace RecordDetail

// Base of the saved records. Each lists its fields once, in `Transfer(RecordLayout&)`, and that list is the layout of
// the save file: its order and its types can change only with a new layout version.
template <class Model>
struct ProfileModel {
  void Save(Quorvel::BufferWriter& writer) { RecordDetail::Write(writer, Listing()); }
  // Throws for bytes that end too soon or cannot be this record; it is half read by then.
  void Load(Quorvel::BufferReader& reader) { RecordDetail::Read(reader, Listing()); }
  void Describe(Fields& fields) { RecordDetail::Describe(fields, Listing()); }

 private:
  RecordDetail::Listing Listing() {
    return [this](RecordLayout& layout) { static_cast<Model*>(this)->Transfer(layout); };
  }
};

}  // namespace Varrow
