#pragma once

#include "platform/ini_settings.h"

namespace dirloom {

// The settings store in the file where Qt's settings keep an application's values: the
// application names the organisation and the application, the section is a group, so
// "Kestrova"/"Dirloom"/"ShowAgain" lives in the user's Kestrova settings under [Dirloom]
// (~/.config/Kestrova/Kestrova.conf on Linux). The file is read and written by our own
// code, which changes only the line of the value it saves.
class QtSettingsStore : public IniSettingsStore {
 public:
  QtSettingsStore();
};

}  // namespace dirloom
