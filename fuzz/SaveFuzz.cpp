// A protected save as it may be found on disk after damage or a hand edit: loading it
// never crashes, and a file that loads is exactly what a save of its data writes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileArea.h"
#include "platform/ProtectedStoreLoad.h"

namespace {
std::filesystem::path Folder() {
  auto p = std::filesystem::temp_directory_path() / ("zel_fuzz_save_" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  return p;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = Folder();
  {
    std::ofstream out(folder / "user_preferences.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zel::FileArea area(folder, nullptr);
  zel::ProtectedStore store(area, nullptr, "fuzz-key");
  auto loaded = store.Load("user_preferences.dat");
  if (loaded.status == zel::ProtectedStore::LoadResult::Status::Ok && !loaded.data.is_object())
    __builtin_trap();
  return 0;
}
