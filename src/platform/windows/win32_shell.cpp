#include "platform/windows/win32_shell.h"

#include "platform/windows/win32_api.h"
// After the API itself, which it builds on.
#include <shellapi.h>

namespace dirloom {

bool Win32Shell::Open(const Text& target, const Text& working_folder) {
  TextView file = target;
  // An address may come in double quotes, as a command line or a stored setting holds it.
  if (file.size() >= 2 && file.front() == u'"' && file.back() == u'"') {
    file = file.substr(1, file.size() - 2);
  }
  const std::wstring wide_folder = ToWide(working_folder);
  const HINSTANCE result =
      ShellExecuteW(nullptr, nullptr, ToWide(file).c_str(), nullptr,
                    wide_folder.empty() ? nullptr : wide_folder.c_str(), SW_SHOW);
  // Values above 32 mean success, as the call has always reported it.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace dirloom
