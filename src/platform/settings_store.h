#pragma once

#include "platform/text.h"

namespace dirloom {

inline constexpr char16_t kSettingsApp[] = u"Kestrova";
inline constexpr char16_t kSettingsSection[] = u"Dirloom";

// The user's store of text values, addressed by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual Text Get(const Text& app, const Text& section, const Text& key,
                   const Text& default_value) = 0;
  virtual void Save(const Text& app, const Text& section, const Text& key, const Text& value) = 0;
  // Where the values of `app` are kept, as the user would look for them (a file's path);
  // empty when the store cannot tell.
  virtual Text Location(const Text& app) {
    (void)app;
    return Text();
  }
};

}  // namespace dirloom
