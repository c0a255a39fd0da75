#pragma once

#include <windows.h>

#include <utility>

namespace dirloom {

// A handle owned: closed by `Close` with its owner, on every way out. INVALID_HANDLE_VALUE,
// which the calls that open files and searches give when they fail, owns nothing.
template <BOOL(WINAPI* Close)(HANDLE)>
class UniqueHandle {
 public:
  explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept
      : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  UniqueHandle& operator=(UniqueHandle&&) = delete;
  ~UniqueHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) Close(handle_);
  }

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

using UniqueFile = UniqueHandle<CloseHandle>;  // from CreateFileW
using UniqueSearch = UniqueHandle<FindClose>;  // from FindFirstFileExW

}  // namespace dirloom
