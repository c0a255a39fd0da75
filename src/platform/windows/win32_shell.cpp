#include "platform/windows/win32_shell.h"

#include "platform/windows/win32_api.h"
// After the API itself, which it builds on.
#include <shellapi.h>

namespace dirloom {

void Win32Shell::Open(const Text& target, const Text& working_folder) {
  TextView file = target;
  // An address may come in double quotes, as a command line would hold it.
  if (file.size() >= 2 && file.front() == u'"' && file.back() == u'"') {
    file = file.substr(1, file.size() - 2);
  }
  const std::wstring wide_folder = ToWide(working_folder);
  ShellExecuteW(nullptr, nullptr, ToWide(file).c_str(), nullptr,
                wide_folder.empty() ? nullptr : wide_folder.c_str(), SW_SHOW);
}

}  // namespace dirloom
