/*
 * Maps relative names to paths under one root and carries out file operations there with POSIX
 * calls and std::filesystem. The public operations start from Resolve, directly or through
 * ExistingFile or ReadWithStatus, and stop when it refuses the name. Failures come back as return
 * values rather than exceptions from the file calls, and most are also logged through Note. Write
 * and MoveAside finish with a rename followed by SyncFolder. The faults that tests arm live in
 * fail_next_, fail_skip_ and read_failures_, which Write and ReadWithStatus consult before they
 * touch the disk.
 */
#include "platform/FileArea.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace zel {

namespace fs = std::filesystem;

namespace {

std::string ErrorText(int e) {
  return std::error_code(e, std::generic_category()).message();
}

// Makes a finished rename durable. Some file systems refuse fsync on a folder; the rename
// has happened by then, so that is worth a line in the log but not a failed write.
void SyncFolder(const fs::path& folder, Logger* log) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int e = 0;
  if (fd < 0) {
    e = errno;
  } else {
    if (::fsync(fd) != 0) e = errno;
    ::close(fd);
  }
  // EINVAL is how fsync reports a descriptor that cannot be synced, so it stays silent; an I/O
  // error such as EIO is logged.
  if (e != 0 && e != EINVAL && e != EROFS && log)
    log->Warn("file area: cannot sync folder " + folder.string() + ": " + ErrorText(e));
}

}  // namespace

FileArea::FileArea(fs::path root, Logger* log) : root_(std::move(root)), log_(log) {}

void FileArea::Note(const std::string& line) const {
  if (log_) log_->Warn(line);
}

// Judges the text alone, so the path need not exist, which Write relies on for new files.
std::optional<fs::path> FileArea::Resolve(std::string_view rel) const {
  bool bad = rel.empty() || rel.front() == '/' || rel.find('\0') != std::string_view::npos ||
             rel.find('\\') != std::string_view::npos;
  // Checks whole elements: "a/../b" yields "a", then ".." and is refused, while "a..b" passes. On
  // the last element end is rel.size(), so start moves past it and the loop stops.
  for (std::size_t start = 0; !bad && start <= rel.size();) {
    std::size_t end = std::min(rel.find('/', start), rel.size());
    if (rel.substr(start, end - start) == "..") bad = true;
    start = end + 1;
  }
  if (bad) {
    // The path may hold anything, NULs included; log a printable form.
    std::string shown;
    // The cast keeps UTF-8 bytes from 0x80 up; as a signed char they would be negative and turn
    // into "?".
    for (char c : rel) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    Note("file area: refused path \"" + shown + "\"");
    return std::nullopt;
  }
  // Joining an absolute path would replace root_ altogether, which is why a leading "/" had to be
  // refused above.
  return root_ / fs::path(std::string(rel));
}

bool FileArea::Exists(std::string_view rel) const {
  auto path = Resolve(rel);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> FileArea::Read(std::string_view rel) const {
  ReadResult r = ReadWithStatus(rel);
  switch (r.status) {
    case ReadResult::Status::Ok:
      return std::move(r.bytes);
    case ReadResult::Status::Missing:
      break;
    case ReadResult::Status::NotAFile:
      // This status carries error 0, so there is no errno text to add.
      Note("file area: not a readable file: " + std::string(rel));
      break;
    case ReadResult::Status::Failed:
    case ReadResult::Status::TooLarge:
      Note("file area: cannot read " + std::string(rel) + ": " + ErrorText(r.error));
      break;
  }
  return std::nullopt;
}

// Type and size are checked on the open descriptor, not on the path, so they describe the very
// file that is then read, even if the path is replaced meanwhile.
FileArea::ReadResult FileArea::ReadWithStatus(std::string_view rel, std::size_t max_bytes) const {
  using Status = ReadResult::Status;
  ReadResult r;
  // Drops bytes already read, so a failure halfway does not hand out part of a file. It moves r
  // out, so the caller must return at once.
  auto fail = [&r](Status status, int e) {
    r.status = status;
    r.error = e;
    r.bytes.clear();
    return std::move(r);
  };
  auto path = Resolve(rel);
  // A refused name looks like an absent file to the caller; Resolve has already logged it.
  if (!path) return fail(Status::Missing, 0);
  if (auto it = read_failures_.find(rel); it != read_failures_.end())
    return fail(Status::Failed, it->second);
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    int e = errno;
    // ENOTDIR means a parent element is not a folder, so nothing can exist at this path either.
    return fail(e == ENOENT || e == ENOTDIR ? Status::Missing : Status::Failed, e);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int e = errno;
    ::close(fd);
    return fail(Status::Failed, e);
  }
  // A folder can be opened read-only, so it gets this far and is turned away here.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(Status::NotAFile, 0);
  }
  // The limit is inclusive: with max_bytes 100, a file of 100 bytes is read and one of 101 is
  // refused.
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    ::close(fd);
    return fail(Status::TooLarge, EFBIG);
  }
  // The size only saves reallocations; the loop reads until read returns 0, so a file that shrinks
  // or grows is still handled.
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      ::close(fd);
      return fail(Status::Failed, e);
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (r.bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
      ::close(fd);
      return fail(Status::TooLarge, EFBIG);
    }
    r.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  r.status = Status::Ok;
  return r;
}

bool FileArea::Write(std::string_view rel, std::string_view bytes) {
  std::optional<WriteStep> fail;
  // With a skip of 2, the first two calls see 2 and 1 and go on; the third sees 0 and takes the
  // fault. Clearing fail_next_ makes it strike once.
  if (fail_next_ && fail_skip_-- <= 0) {
    fail = fail_next_;
    fail_next_.reset();
  }

  auto target = Resolve(rel);
  if (!target) return false;
  const std::string name(rel);

  std::error_code ec;
  fs::create_directories(target->parent_path(), ec);
  if (ec) {
    Note("file area: cannot write " + name + ": cannot make its folder: " + ec.message());
    return false;
  }

  // The temporary file sits in the target's folder because rename cannot cross file systems.
  // "a.ini" becomes "a.ini.tmp".
  fs::path tmp = *target;
  tmp += ".tmp";
  int fd = -1;
  if (fail == WriteStep::Open) {
    errno = EACCES;
  } else {
    // Created new: whatever is at the temporary name (left by a crash, or a link planted to
    // make the save overwrite a file elsewhere) is removed, never written through.
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    fd = ::open(tmp.c_str(), kCreate, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0)
      fd = ::open(tmp.c_str(), kCreate, 0644);
  }
  if (fd < 0) {
    Note("file area: cannot write " + name + ": open: " + ErrorText(errno));
    return false;
  }

  // Takes the error as a value because close and unlink may overwrite errno before it is logged.
  // Use it only once the temporary file is ours, since it unlinks that name.
  auto abandon = [&](const char* step, int e) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    Note("file area: cannot write " + name + ": " + step + ": " + ErrorText(e));
    return false;
  };

  // An injected write failure lands halfway, like a disk that fills up mid-file.
  std::size_t to_write = (fail == WriteStep::Write) ? bytes.size() / 2 : bytes.size();
  const char* p = bytes.data();
  // write may accept fewer bytes than asked, so p and to_write advance by what was really taken.
  while (to_write > 0) {
    ssize_t n = ::write(fd, p, to_write);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon("write", errno);
    p += n;
    to_write -= static_cast<std::size_t>(n);
  }
  if (fail == WriteStep::Write) return abandon("write", ENOSPC);

  if (fail == WriteStep::Sync) return abandon("fsync", EIO);
  // The data must be on disk before the rename; otherwise a crash could leave the target's name on
  // a file whose contents were not yet stored.
  if (::fsync(fd) != 0) return abandon("fsync", errno);
  int closed = ::close(fd);
  // Cleared before the result is checked, so that abandon does not close the same descriptor
  // twice.
  fd = -1;
  if (closed != 0) return abandon("close", errno);

  if (fail == WriteStep::Rename) return abandon("rename", EXDEV);
  if (::rename(tmp.c_str(), target->c_str()) != 0) return abandon("rename", errno);

  SyncFolder(target->parent_path(), log_);
  return true;
}

std::optional<fs::path> FileArea::ExistingFile(std::string_view rel,
                                               std::string_view refused) const {
  auto path = Resolve(rel);
  if (!path) return std::nullopt;
  std::error_code ec;
  // Looks at a link itself, not at its target: a dangling link counts as existing, and a link to a
  // folder is not taken for a folder.
  auto status = fs::symlink_status(*path, ec);
  if (ec || !fs::exists(status)) return std::nullopt;
  if (fs::is_directory(status)) {
    Note("file area: will not " + std::string(refused) + ": " + std::string(rel));
    return std::nullopt;
  }
  return path;
}

bool FileArea::Delete(std::string_view rel) {
  auto path = ExistingFile(rel, "delete a folder");
  if (!path) return false;
  std::error_code ec;
  // remove also gives false, with no error set, when the file has vanished since the check. For a
  // link, only the link goes.
  if (!fs::remove(*path, ec) || ec) {
    Note("file area: cannot delete " + std::string(rel) + ": " + ec.message());
    return false;
  }
  return true;
}

std::vector<std::string> FileArea::List(std::string_view pattern) const {
  std::vector<std::string> found;
  const std::size_t slash = pattern.rfind('/');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view{} : pattern.substr(0, slash);
  const std::string_view name =
      slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);

  // Only the check matters here; the pattern must obey the same rules as a path.
  if (!Resolve(pattern)) return found;
  const std::size_t star = name.find('*');
  if (folder.find('*') != std::string_view::npos ||
      (star != std::string_view::npos && name.find('*', star + 1) != std::string_view::npos)) {
    Note("file area: unsupported pattern \"" + std::string(pattern) + "\"");
    return found;
  }
  const std::string_view prefix = star == std::string_view::npos ? name : name.substr(0, star);
  const std::string_view suffix =
      star == std::string_view::npos ? std::string_view{} : name.substr(star + 1);

  const fs::path dir = folder.empty() ? root_ : root_ / fs::path(std::string(folder));
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the body does not run; an error on the way ends the
  // loop and keeps what was found so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    const std::string entry = it->path().filename().string();
    // The length test stops prefix and suffix from sharing characters: "ab*ba" must not match
    // "aba", which has 3 characters where 4 are needed.
    bool match = star == std::string_view::npos ? entry == name
                                                : entry.size() >= prefix.size() + suffix.size() &&
                                                      std::string_view(entry).starts_with(prefix) &&
                                                      std::string_view(entry).ends_with(suffix);
    if (match) found.push_back(folder.empty() ? entry : std::string(folder) + "/" + entry);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Keeps the contents for inspection while freeing the name: "a.ini" becomes "a.ini.bad", and a
// later read of "a.ini" finds it missing.
bool FileArea::MoveAside(std::string_view rel) {
  auto path = ExistingFile(rel, "move a folder aside");
  if (!path) return false;
  fs::path bad = *path;
  bad += ".bad";
  if (::rename(path->c_str(), bad.c_str()) != 0) {
    Note("file area: cannot move " + std::string(rel) + " aside: " + ErrorText(errno));
    return false;
  }
  SyncFolder(path->parent_path(), log_);
  return true;
}

}  // namespace zel
