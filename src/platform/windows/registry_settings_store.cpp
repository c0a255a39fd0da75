/*
 * Reads and writes string values under a per-app, per-section key below HKEY_CURRENT_USER. Get
 * retries RegGetValueW with a buffer sized from the byte count the last call reported, and falls
 * back to the default on any other failure. Save converts every text first, then creates or opens
 * the key, writes the value, and closes the key through a unique_ptr.
 */
#include "platform/windows/registry_settings_store.h"

#include <memory>
#include <type_traits>

#include "platform/failure.h"
#include "platform/windows/system_message.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

std::wstring SettingsKeyPath(const Text& app, const Text& section) {
  return L"Software\\VB and VBA Program Settings\\" + ToWide(app) + L"\\" + ToWide(section);
}

Text RegistrySettingsStore::Get(const Text& app, const Text& section, const Text& key,
                                const Text& default_value) {
  const std::wstring path = SettingsKeyPath(app, section);
  const std::wstring name = ToWide(key);
  std::wstring value;
  DWORD bytes = 0;
  LSTATUS status = ERROR_MORE_DATA;
  // The value may grow between the two calls; ask again until it fits.
  while (status == ERROR_MORE_DATA) {
    // The first pass starts from 0 bytes, giving a one-character buffer. If ERROR_MORE_DATA then
    // reports 10 bytes, the next pass uses 6 characters.
    value.resize(bytes / sizeof(wchar_t) + 1);
    bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    status = RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                          value.data(), &bytes);
  }
  // A missing key, a missing value or a value that is not REG_SZ (RRF_RT_REG_SZ restricts the
  // type) gives the default.
  if (status != ERROR_SUCCESS) return default_value;
  // `bytes` includes the terminating NUL, so trailing NULs are stripped to keep them out of the
  // text.
  value.resize(bytes / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return FromWide(value);
}

void RegistrySettingsStore::Save(const Text& app, const Text& section, const Text& key,
                                 const Text& value) {
  // The texts are made before the key is opened, so nothing can throw while it is held.
  const std::wstring path = SettingsKeyPath(app, section);
  const std::wstring name = ToWide(key);
  const std::wstring text = ToWide(value);
  HKEY opened = nullptr;
  LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                   nullptr, &opened, nullptr);
  // A null handle when creation failed, so RegCloseKey runs only on an opened key, on every way
  // out including the throw.
  const std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)> settings(
      status == ERROR_SUCCESS ? opened : nullptr, &RegCloseKey);
  if (settings) {
    status = RegSetValueExW(settings.get(), name.c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  // `status` holds the creation error when the key could not be opened, otherwise the result of
  // the write.
  if (status != ERROR_SUCCESS) {
    throw Failure(u"The setting " + key + u" cannot be saved (" +
                  SystemMessage(static_cast<unsigned long>(status)) + u")");
  }
}

}  // namespace dirloom
