#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace dirloom::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // `relative` is UTF-8 and may use "/" on every platform.
  std::filesystem::path operator/(std::string_view relative) const;
  // The native path of `relative` as the program's text, with native separators.
  Text Native(std::string_view relative = {}) const;

  // Writes `bytes` to `relative`, creating its folders; returns its native text.
  Text Write(std::string_view relative, std::string_view bytes) const;
  Text MakeFolder(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

// Makes `folder` the current folder until it goes out of scope, so that relative paths
// stay in a test's sandbox.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(saved_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path saved_;
};

bool IsFolder(const std::filesystem::path& path);
bool RunningAsRoot();

}  // namespace dirloom::testing
