#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Logger.h"

namespace zel {

// The game's own folder of files. Everything is addressed by a relative path with "/"
// ("RandomSentences/world_3_random_sentences.ini"). Paths are confined to the folder: an
// absolute path, a ".." element, a backslash or a NUL is refused, so a name built from
// outside input can never reach a file elsewhere.
//
// Writes are crash-safe: the bytes go to "<name>.tmp" beside the target, are flushed and
// fsynced, then renamed over the target and the folder is fsynced. A crash or a full disk
// leaves either the old file or the new one, never a torn one.
class FileArea {
 public:
  enum class WriteStep { Open, Write, Sync, Rename };

  // What reading a file found. Only Missing means "there is nothing": every other failure
  // leaves something at the path that a caller must not mistake for absence.
  struct ReadResult {
    enum class Status {
      Ok,
      Missing,   // no such file
      Failed,    // it is there but could not be read (permissions, an I/O error)
      NotAFile,  // a folder, a FIFO, a device or a socket
      TooLarge,  // longer than the caller's limit; not read
    };
    Status status = Status::Missing;
    std::string bytes;  // the whole file when Ok
    int error = 0;      // errno of a failure
  };
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

  explicit FileArea(std::filesystem::path root, Logger* log);

  const std::filesystem::path& Root() const { return root_; }

  // A regular file (or a link to one) at that path.
  bool Exists(std::string_view rel) const;
  // The whole file; nullopt when it is missing or cannot be read (logged unless missing).
  std::optional<std::string> Read(std::string_view rel) const;
  // The same with the reason of a failure, logging nothing. Never blocks: a FIFO at the
  // path is refused, not opened for reading. A file longer than max_bytes is not read.
  ReadResult ReadWithStatus(std::string_view rel, std::size_t max_bytes = kNoLimit) const;
  // Makes missing parent folders. The temporary file is created new, never opened through
  // a link or over a file that is there already. On failure the old file is untouched, no temp file
  // is left behind, one line is logged and the result is false.
  bool Write(std::string_view rel, std::string_view bytes);
  // False when there is no such file (not logged: absence is normal).
  bool Delete(std::string_view rel);
  // Files matching "Folder/*.ini" or "*.dat": one "*" in the last element, which matches
  // any run of characters. Sorted relative paths; a missing folder gives none.
  std::vector<std::string> List(std::string_view pattern) const;
  // Renames rel to rel + ".bad", replacing an older ".bad". False when rel is missing.
  bool MoveAside(std::string_view rel);

  // Tests: the next Write fails at that step just as a real failure would.
  void FailNextWrite(WriteStep step) { FailWriteAfter(step, 0); }
  // The same for the write that follows `skip` successful ones.
  void FailWriteAfter(WriteStep step, int skip) {
    fail_next_ = step;
    fail_skip_ = skip;
  }
  // Tests: every read of rel fails with that errno until cleared (error 0), as a file with
  // the wrong owner or on a failing disk would, whoever runs the test.
  void FailReadsOf(const std::string& rel, int error) {
    if (error == 0)
      read_failures_.erase(rel);
    else
      read_failures_[rel] = error;
  }

 private:
  // The full path of rel, or nullopt (logged) when rel would leave the area.
  std::optional<std::filesystem::path> Resolve(std::string_view rel) const;
  // The path of rel when it names an existing file, not a folder; a folder is noted
  // as "will not <refused>: rel".
  std::optional<std::filesystem::path> ExistingFile(std::string_view rel,
                                                    std::string_view refused) const;
  void Note(const std::string& line) const;

  std::filesystem::path root_;
  Logger* log_;
  std::optional<WriteStep> fail_next_;
  int fail_skip_ = 0;
  std::map<std::string, int, std::less<>> read_failures_;
};

}  // namespace zel
