/*
 * Reads, replaces, renames and removes whole files, and can leave a replacement to a single writer
 * thread. New content goes to a temporary file beside the target, which is then renamed over it.
 * Background writes run one after another on the queue, while their results wait in `pending`
 * until DeliverResults hands them to `done` on the calling thread. What depends on earlier writes
 * first waits for the queue to be idle. Errors travel as errno values inside and become an Outcome
 * on the way out.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <future>

#include "engine/core/log.h"
#include "engine/platform/descriptor.h"
#include "engine/platform/work_queue.h"

namespace Files {
namespace {

namespace fs = std::filesystem;

// Kept only for a write that has a `done`; the result of any other is dropped.
struct PendingWrite {
  std::future<Outcome> outcome;
  std::function<void(const Outcome&)> done;
};

// The writer thread reads `mode` and `gate`, so they change only while it is idle.
struct State {
  std::string dataFolder;
  std::string cacheFolder;
  WriteMode mode = WriteMode::Durable;
  std::function<int(WriteStep, const std::string&)> gate;
  std::function<int(Operation, const std::string&)> operationGate;
  std::deque<PendingWrite> pending;
};

// Never destroyed, because the writes that the queue finishes at exit still read the mode and the
// gate.
State& TheState() {
  static State& state = *new State;
  return state;
}

// Destroyed at exit, so that even a program that forgets to flush finishes its writes.
WorkQueue& Writer() {
  static WorkQueue writer;
  return writer;
}

const std::string& Required(const std::string& folder) {
  if (folder.empty()) throw std::logic_error("No home folder is open");
  return folder;
}

std::string Explain(const std::string& path, int error) {
  return fmt::format("{}: {}", path, std::generic_category().message(error));
}

// An Outcome counts as a success by its empty text, so error 0 must leave the text empty.
Outcome OutcomeOf(const std::string& path, int error) { return {error == 0 ? "" : Explain(path, error), error}; }

int Gate(Operation operation, const std::string& path) {
  const auto& gate = TheState().operationGate;
  return gate ? gate(operation, path) : 0;
}

// The helpers below answer an errno value, or 0.

int ErrorOf(int result) { return result < 0 ? errno : 0; }

// One call may take only part of the bytes: if 4 of 10 are written, the loop goes on with the
// other 6. An interrupted call is simply made again.
int Fill(int file, ByteSpan bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) bytes = bytes.subspan(written);
  }
  return 0;
}

// After an error `bytes` may hold the first part of the file, so a caller must not use them unless
// the answer is 0.
int ReadAll(const std::string& path, ByteArray& bytes) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));  // a pipe must not hang the game
  struct stat facts {};
  if (!file || fstat(file.Get(), &facts) != 0) return errno;
  if (!S_ISREG(facts.st_mode)) return S_ISDIR(facts.st_mode) ? EISDIR : EINVAL;
  uint8_t block[16384];
  while (const ssize_t count = read(file.Get(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return errno;
    if (count > 0) bytes.insert(bytes.end(), block, block + count);
  }
  return 0;
}

int Sync(int file) {
  if (TheState().mode == WriteMode::Immediate) return 0;
  const int error = ErrorOf(fsync(file));
  return error == EINVAL ? 0 : error;  // this file system has no such thing
}

// The rename is a change to the folder, not to the file, so it outlasts a power cut only once the
// folder itself is synced. A bare file name has an empty parent, which stands for the current
// folder.
int SyncFolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const Descriptor folder(open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder ? Sync(folder.Get()) : errno;
}

// Each step runs only while `error` is 0, so the first failure, from the gate or from the action,
// skips all the later ones and is the one reported. The temporary name is the same for every write
// to a path, which works because two writes never run at once.
Outcome WriteAtomically(const std::string& path, ByteSpan bytes) {
  const std::string temporary = path + ".tmp";
  const auto& gate = TheState().gate;
  int error = 0;
  const auto step = [&](WriteStep which, const auto& action) {
    if (error == 0 && gate) error = gate(which, path);
    if (error == 0) error = action();
  };

  Descriptor file;
  step(WriteStep::Create, [&] {
    unlink(temporary.c_str());  // left by a process that died here
    // O_EXCL makes this fail if the name is still taken after the unlink, rather than write into
    // what is there.
    file = Descriptor(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    return ErrorOf(file.Get());
  });
  step(WriteStep::Fill, [&] { return Fill(file.Get(), bytes); });
  // Must come before the rename: otherwise a power cut could leave the final name on a file whose
  // bytes never reached the disk.
  step(WriteStep::Sync, [&] { return Sync(file.Get()); });
  // Released first, so that the destructor does not close the same number again. If an earlier
  // step fails, this one is skipped and the destructor does the closing.
  step(WriteStep::Close, [&] { return ErrorOf(close(file.Release())); });
  step(WriteStep::Rename, [&] { return ErrorOf(rename(temporary.c_str(), path.c_str())); });
  // Stands before the last step because the temporary name is gone once the rename holds. A
  // failure to sync the folder is therefore reported although the new content is already in place.
  if (error != 0) unlink(temporary.c_str());
  step(WriteStep::SyncFolder, [&] { return SyncFolderOf(path); });
  return OutcomeOf(path, error);
}

}  // namespace

void SetFolders(std::string data, std::string cache) {
  TheState().dataFolder = std::move(data);
  TheState().cacheFolder = std::move(cache);
}

const std::string& DataFolder() { return Required(TheState().dataFolder); }
const std::string& CacheFolder() { return Required(TheState().cacheFolder); }

Contents Read(const std::string& path) {
  Writer().WaitUntilIdle();
  ByteArray bytes;
  int error = Gate(Operation::Read, path);
  if (error == 0) error = ReadAll(path, bytes);
  if (error == 0) return {ReadStatus::Read, std::move(bytes)};
  if (error == ENOENT && !Exists(path)) return {ReadStatus::Missing};  // a link that leads nowhere is not missing
  return {ReadStatus::Unreadable, {}, Explain(path, error)};
}

// lstat looks at a link itself, so one that leads nowhere still counts as existing, and FreeName
// and Rename treat its name as taken.
bool Exists(const std::string& path) {
  Writer().WaitUntilIdle();
  struct stat facts {};
  return lstat(path.c_str(), &facts) == 0;
}

Outcome Write(const std::string& path, ByteSpan bytes) {
  Writer().WaitUntilIdle();
  return WriteAtomically(path, bytes);
}

void WriteInBackground(std::string path, ByteArray bytes, std::function<void(const Outcome&)> done) {
  // A packaged_task cannot be copied, so the queue and this function share one through the
  // pointer. Its future carries the outcome, or an exception thrown by the write, to
  // DeliverResults.
  const auto write = std::make_shared<std::packaged_task<Outcome()>>(
      [path = std::move(path), bytes = std::move(bytes)] { return WriteAtomically(path, bytes); });
  if (TheState().mode == WriteMode::Immediate) {
    (*write)();
  } else {
    Writer().Add([write] { (*write)(); });
  }
  if (done) TheState().pending.push_back({write->get_future(), std::move(done)});
}

Outcome Remove(const std::string& path) {
  Writer().WaitUntilIdle();
  int error = Gate(Operation::Remove, path);
  if (error == 0) error = ErrorOf(unlink(path.c_str()));
  return OutcomeOf(path, error == ENOENT ? 0 : error);
}

Outcome Rename(const std::string& from, const std::string& to) {
  // The system's rename would silently replace the target, hence the check. Exists also waits for
  // the writer, so a pending write to either path is finished before the move.
  if (Exists(to)) return OutcomeOf(to, EEXIST);
  if (const int error = Gate(Operation::Move, from); error != 0) return OutcomeOf(from, error);
  return OutcomeOf(from, ErrorOf(rename(from.c_str(), to.c_str())));
}

std::string FreeName(const std::string& path, std::string_view word, int from) {
  const auto named = [&](int number) {
    return number <= 1 ? fmt::format("{}.{}", path, word) : fmt::format("{}.{}{}", path, word, number);
  };
  // A `from` below 1 counts as 1. With "save.damaged" and "save.damaged2" taken, the answer is
  // "save.damaged3"; nothing reserves that name.
  int number = std::max(from, 1);
  while (Exists(named(number))) ++number;
  return named(number);
}

namespace {

// 1 for the plain name, N for one ending in a number that names no other, 0 for what is not kept so.
int NumberOfSuffix(std::string_view number) {
  if (number.empty()) return 1;
  // The length is checked before stoi, which throws for a number too large for an int; nine digits
  // always fit. A leading zero is refused, as FreeName never writes one.
  if (number.size() > std::to_string(kLastKeptNumber).size() || number[0] == '0' ||
      !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(std::string(number));
}

}  // namespace

std::optional<std::vector<std::string>> KeptAside(const std::string& path, std::string_view word) {
  Writer().WaitUntilIdle();
  const fs::path whole(path);
  const std::string stem = fmt::format("{}.{}", whole.filename().string(), word);
  const fs::path folder = whole.parent_path();
  if (Gate(Operation::Read, folder.string()) != 0) return std::nullopt;
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  if (error) {
    if (error == std::errc::no_such_file_or_directory) return std::vector<std::string>();
    return std::nullopt;
  }
  for (; entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(stem)) continue;
    if (const int number = NumberOfSuffix(std::string_view(name).substr(stem.size())); number > 0) {
      found.emplace_back(number, entry->path().string());
    }
  }
  // A failed increment turns the iterator into the end one, so the loop stops as if it were done.
  // Only `error` tells a list cut short from a whole one.
  if (error) return std::nullopt;
  // By number first, so that 2 comes before 10, which sorting by name would turn round.
  std::ranges::sort(found);
  std::vector<std::string> paths;
  for (auto& [number, name] : found) paths.push_back(std::move(name));
  return paths;
}

// Judges the name alone and never looks at the disk; 0 means that it is not a name of this kind.
int KeptAsideNumber(const std::string& path, std::string_view word, const std::string& aside) {
  const std::string stem = fmt::format("{}.{}", path, word);
  if (!aside.starts_with(stem)) return 0;
  return NumberOfSuffix(std::string_view(aside).substr(stem.size()));
}

Outcome CreateFolder(const std::string& path) {
  if (const int error = Gate(Operation::MakeFolder, path); error != 0) return OutcomeOf(path, error);
  std::error_code error;
  fs::create_directories(path, error);
  return OutcomeOf(path, error.value());
}

void ClearFolder(const std::string& path) {
  Writer().WaitUntilIdle();
  std::error_code ignored;
  // Listed in full before anything is removed, since changing a folder during the walk leaves open
  // which entries the walk still meets. symlink_status does not follow links, so a link to a
  // folder lands among the files and its target is never entered.
  std::vector<fs::path> files;
  std::vector<fs::path> folders;
  for (fs::directory_iterator entry(path, ignored); entry != fs::directory_iterator(); entry.increment(ignored)) {
    (fs::is_directory(entry->symlink_status(ignored)) ? folders : files).push_back(entry->path());
  }
  for (const fs::path& file : files) fs::remove(file, ignored);
  for (const fs::path& folder : folders) {
    ClearFolder(folder);
    fs::remove(folder, ignored);
  }
}

// Writes that a `done` asks for here are finished on return, but their own results wait for the
// next delivery.
void Flush() {
  Writer().WaitUntilIdle();
  DeliverResults();
  Writer().WaitUntilIdle();  // for what the results have set off
}

void DeliverResults() {
  std::deque<PendingWrite>& pending = TheState().pending;
  // Counted first: a `done` that tries again must not keep this loop going.
  for (size_t left = pending.size(); left > 0 && !pending.empty(); --left) {
    // The queue keeps its order, so nothing behind an unfinished write needs a look, and results
    // arrive in the order the writes were asked for.
    if (pending.front().outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taken off the queue before `done` runs, because `done` may add writes or call Flush, which
    // changes `pending`. Such a nested call can also empty it, hence the loop's second condition.
    PendingWrite write = std::move(pending.front());
    pending.pop_front();
    Guarded([&] { write.done(write.outcome.get()); });
  }
}

void SetWriteMode(WriteMode mode) {
  Writer().WaitUntilIdle();
  TheState().mode = mode;
}

void SetWriteGate(std::function<int(WriteStep, const std::string&)> gate) {
  Writer().WaitUntilIdle();
  TheState().gate = std::move(gate);
}

// Needs no wait, unlike the write gate: the writer thread never asks this one.
void SetOperationGate(std::function<int(Operation, const std::string&)> gate) {
  TheState().operationGate = std::move(gate);
}

}  // namespace Files
