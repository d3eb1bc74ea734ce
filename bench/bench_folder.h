#pragma once
// Data folders for the benchmarks: one folder per run, made with mkdtemp under the
// temp folder (TMPDIR), so two runs at once never share a save; removed when the run
// ends.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench {

class RunFolder {
 public:
  RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "murkle-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// An empty folder `name` inside this run's folder (emptied if an earlier benchmark of
// the run used it).
inline std::filesystem::path FreshFolder(const std::string& name) {
  static const RunFolder run;
  const std::filesystem::path folder = run.path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace bench
