#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

// Whole files. Every operation sees the effect of the writes asked for before it, and waits for them if it must.
// Main thread only.
namespace Files {

void SetFolders(std::string data, std::string cache);
// Without a closing slash. They throw while no home is open.
const std::string& DataFolder();
const std::string& CacheFolder();

struct [[nodiscard]] Outcome {
  explicit operator bool() const { return error.empty(); }

  std::string error;  // names the file and the reason
  int code = 0;       // the errno value of the reason, or 0 when there is none to give
};

enum class ReadStatus { Read, Missing, Unreadable };

struct Contents {
  explicit operator bool() const { return status == ReadStatus::Read; }

  ReadStatus status = ReadStatus::Missing;
  ByteArray bytes;
  std::string error;  // why it is unreadable
};

Contents Read(const std::string& path);
bool Exists(const std::string& path);

// Atomic and durable: whatever fails and whenever the process dies, the file holds all of its old or all of its new
// content. The folder must exist.
Outcome Write(const std::string& path, ByteSpan bytes);
// The same on the writer thread, in order. `done` runs on the main thread, at the start of a later frame or in Flush.
void WriteInBackground(std::string path, ByteArray bytes, std::function<void(const Outcome&)> done = {});

Outcome Remove(const std::string& path);                         // a missing file is no failure
Outcome Rename(const std::string& from, const std::string& to);  // fails rather than replace a file
// The first of "<path>.<word>", "<path>.<word>2", ... that names nothing, for keeping a file aside; numbered `from` at
// the least, where "<path>.<word>" is number 1.
std::string FreeName(const std::string& path, std::string_view word, int from = 1);
// The full paths of the files kept aside that way which are there now, in the order of their numbers, so that the
// last one set aside is usually last. None when the folder cannot be read (a missing one holds none). Its walk of the
// folder is a Read of the folder's path for the operation gate.
std::optional<std::vector<std::string>> KeptAside(const std::string& path, std::string_view word);
// The highest number that KeptAside finds: a file kept past it would be lost to it.
constexpr int kLastKeptNumber = 999'999'999;
// The number of a name that KeptAside finds: 1 for "<path>.<word>", N for "<path>.<word>N".
int KeptAsideNumber(const std::string& path, std::string_view word, const std::string& aside);
Outcome CreateFolder(const std::string& path);  // with its parents; does not wait for writes
// Removes the folder's files, then its sub-folders, skipping what cannot be removed. A link goes; its target stays.
void ClearFolder(const std::string& path);

// Waits for the background writes and runs their `done`.
void Flush();
// Runs the `done` of those that have finished.
void DeliverResults();

// Immediate is for runs that must be fast and repeat exactly: a background write is made inside the call, and nothing
// is synced to the disk. Its `done` still comes later.
enum class WriteMode { Durable, Immediate };
void SetWriteMode(WriteMode mode);

// Gates let a test fail any step, or end the process there.

// The steps of a write, in order.
enum class WriteStep { Create, Fill, Sync, Close, Rename, SyncFolder };
// Asked before each step, on the thread that writes: 0 lets it go ahead, an errno value fails it with that error.
void SetWriteGate(std::function<int(WriteStep step, const std::string& path)> gate);

// The other operations that touch the disk, Read, Rename, Remove and CreateFolder, each a single step.
enum class Operation { Read, Move, Remove, MakeFolder };
// Asked before each, on the main thread, with the file's path (the source's for a move) or the folder's.
void SetOperationGate(std::function<int(Operation operation, const std::string& path)> gate);

}  // namespace Files
