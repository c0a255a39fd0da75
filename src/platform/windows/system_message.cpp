/*
 * Has FormatMessageW allocate and fill the system text for an error code, copies it, frees the
 * buffer and trims trailing CR, LF, space and period, falling back to "error N". The UTF-8 form
 * converts that result.
 */
#include "platform/windows/system_message.h"

#include <windows.h>

namespace dirloom {

Text SystemMessage(unsigned long error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  Text message;
  if (length > 0 && buffer != nullptr) {
    message.assign(reinterpret_cast<const char16_t*>(buffer), length);
  }
  if (buffer != nullptr) LocalFree(buffer);
  // For example, "Access is denied.\r\n" becomes "Access is denied".
  while (!message.empty() && (message.back() == u'\r' || message.back() == u'\n' ||
                              message.back() == u' ' || message.back() == u'.')) {
    message.pop_back();
  }
  if (message.empty()) message = u"error " + ToText(static_cast<long long>(error));
  return message;
}

std::string SystemMessageUtf8(unsigned long error) { return ToUtf8(SystemMessage(error)); }

}  // namespace dirloom
