#pragma once

#include "platform/settings_store.h"

namespace dirloom {

// The settings store on QSettings: the application names the organisation and the
// application, the section is a group, so "Kestrova"/"Dirloom"/"ShowAgain" lives in the
// user's Kestrova settings under [Dirloom].
class QtSettingsStore : public SettingsStore {
 public:
  Text Get(const Text& app, const Text& section, const Text& key,
           const Text& default_value) override;
  void Save(const Text& app, const Text& section, const Text& key, const Text& value) override;
  Text Location(const Text& app) override;
};

}  // namespace dirloom
