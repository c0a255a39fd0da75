#pragma once

#include <string>

#include "platform/settings_store.h"

namespace dirloom {

// The settings store in the registry: each value is a REG_SZ named by its key, under
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<app>\<section>, where settings of
// this kind have always lived on Windows, so values saved there by earlier programs carry
// over. Get gives the default for a value that is missing or not text; Save throws Failure
// when the value cannot be written.
class RegistrySettingsStore : public SettingsStore {
 public:
  Text Get(const Text& app, const Text& section, const Text& key,
           const Text& default_value) override;
  void Save(const Text& app, const Text& section, const Text& key, const Text& value) override;
};

// The key below HKEY_CURRENT_USER that holds the values of `app` and `section`.
std::wstring SettingsKeyPath(const Text& app, const Text& section);

}  // namespace dirloom
