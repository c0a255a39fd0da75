/*
 * Writes a file by filling a new, uniquely named temporary file beside the target, flushing it to
 * disk, and only then moving it onto the target path. WriteFileSafely tries up to 100 names built
 * from the process id and an attempt number. WriteTemporary creates each name with CREATE_NEW, so
 * it never opens a file that already exists, and it deletes its own partial file on any error.
 */
#include "platform/write_file.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/failure.h"
#include "platform/windows/system_message.h"
#include "platform/windows/wide_path.h"

namespace dirloom {
namespace {

// Writes every byte into the new file `temporary`; 0 when done, else the error.
DWORD WriteTemporary(const std::wstring& temporary, std::string_view bytes) {
  const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD error = 0;
  while (!bytes.empty() && error == 0) {
    // WriteFile takes a DWORD count, so each call asks for at most 1 GiB. A 3 GiB buffer therefore
    // takes at least three calls, and each call drops only the bytes actually written.
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), wanted, &written, nullptr)) error = GetLastError();
    bytes.remove_prefix(written);
  }
  if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
  if (!CloseHandle(file) && error == 0) error = GetLastError();
  if (error != 0) DeleteFileW(temporary.c_str());
  return error;
}

}  // namespace

WriteOutcome WriteFileSafely(const Text& path, std::string_view bytes, bool replace) {
  const auto target = ToWidePath(path);
  if (!target) throw Failure(u"Cannot write the file: its path holds a NUL character.");
  // Beside the target, so that the move that puts it in place stays on one volume.
  std::wstring temporary;
  // Starting at ERROR_FILE_EXISTS enters the loop. Only a name clash tries the next name; any
  // other error, or success, ends it.
  DWORD error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
    temporary = *target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(attempt) + L".part";
    error = WriteTemporary(temporary, bytes);
  }
  if (error == 0) {
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(temporary.c_str(), target->c_str(), flags)) return WriteOutcome::kWritten;
    error = GetLastError();
    DeleteFileW(temporary.c_str());
    // Without replace, MoveFileExW refuses an existing target. That outcome is returned as
    // kExists, and the temporary file is already gone.
    if (!replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) {
      return WriteOutcome::kExists;
    }
  }
  throw Failure(u"Cannot write \"" + path + u"\": " + SystemMessage(error));
}

}  // namespace dirloom
