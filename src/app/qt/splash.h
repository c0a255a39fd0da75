#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "app/form/splash_plan.h"
#include "app/qt/wait_seconds.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"

namespace dirloom {

// The start-up splash: a picture from the Splash folder beside the program, framed by a
// thin line, with a check box to hide it at the next start.
class Splash : public QWidget, private SplashWindow {
  Q_OBJECT

 public:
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
  std::optional<TwipsSize> LoadPicture(const Text& path) override;
  void SetCaption(const Text& caption) override;
  void Arrange(const SplashGeometry& geometry) override;
  void ShowCentred() override;
  void Hide() override { hide(); }

  FileSystem& fs_;
  SettingsStore& settings_;
  Text program_folder_;
  Wait wait_;
  QPixmap picture_;
};

}  // namespace dirloom
