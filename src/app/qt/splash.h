#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "app/qt/wait_seconds.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"

namespace dirloom {

// The start-up splash: a picture from the Splash folder beside the program, framed by a
// thin line, with a check box to hide it at the next start.
class Splash : public QWidget {
  Q_OBJECT

 public:
  // Seconds the splash stays on screen.
  static constexpr double kShowSeconds = 4;

  Splash(FileSystem& fs, SettingsStore& settings, Text program_folder, Wait wait = WaitSeconds);

  // Shows the splash for its seconds and hides it again, unless the user asked not to see
  // it or there is no picture. Returns when it is hidden.
  void SplashShow();

  // Stores the check box's state at once; it counts from the next start.
  void Check1_Click();

  QLabel* Image1;
  QCheckBox* Check1;
  QWidget* Line1;
  QWidget* Line2;
  QWidget* Line3;
  QWidget* Line4;

 private:
  // The first ordinary file of the Splash folder, or an empty text.
  Text PicturePath();
  void PlaceLines();

  FileSystem& fs_;
  SettingsStore& settings_;
  Text program_folder_;
  Wait wait_;
};

// The numeric value of a stored text: its leading number, 0 when it has none.
double NumericValue(const Text& text);

}  // namespace dirloom
