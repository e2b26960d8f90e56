#pragma once
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace zel::bench {

// A file area for one run, on the disk (the temp folder) or in memory (/dev/shm). Every
// save flushes its file and folder to the disk, which on a busy machine costs far more than
// anything else a frame does; the memory variant keeps that out of what is measured.
class RunFolder {
 public:
  explicit RunFolder(bool in_memory) {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (in_memory && std::filesystem::is_directory("/dev/shm")) base = "/dev/shm";
    std::random_device rd;
    path_ = base / ("zel_bench_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~RunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zel::bench
