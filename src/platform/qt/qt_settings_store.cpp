/*
 * Gives the INI settings store the file QSettings would use, passing the application name as both
 * organisation and application.
 */
#include "platform/qt/qt_settings_store.h"

#include <QSettings>

#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

Text SettingsFileOf(const Text& app) {
  return FromQString(QSettings(ToQString(app), ToQString(app)).fileName());
}

}  // namespace

QtSettingsStore::QtSettingsStore() : IniSettingsStore(&SettingsFileOf) {}

}  // namespace dirloom
