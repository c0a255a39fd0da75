#include "platform/qt/qt_settings_store.h"

#include <QSettings>

#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

QString KeyOf(const Text& section, const Text& key) {
  return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

}  // namespace

Text QtSettingsStore::Get(const Text& app, const Text& section, const Text& key,
                          const Text& default_value) {
  const QSettings settings(ToQString(app), ToQString(app));
  const QVariant value = settings.value(KeyOf(section, key));
  return value.isValid() ? FromQString(value.toString()) : default_value;
}

void QtSettingsStore::Save(const Text& app, const Text& section, const Text& key,
                           const Text& value) {
  QSettings settings(ToQString(app), ToQString(app));
  settings.setValue(KeyOf(section, key), ToQString(value));
  // Written at once, so a value saved just before the program ends is kept.
  settings.sync();
}

Text QtSettingsStore::Location(const Text& app) {
  return FromQString(QSettings(ToQString(app), ToQString(app)).fileName());
}

}  // namespace dirloom
