#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "app/form/splash_plan.h"
#include "app/qt/wait_seconds.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/ui.h"

namespace dirloom {

// The start-up splash: a picture from the Splash folder beside the program, framed by a
// thin line, with a check box to hide it at the next start.
class Splash : public QWidget, private SplashWindow {
  Q_OBJECT

 public:
  // `ui` tells the user when the check box's choice cannot be kept.
  Splash(FileSystem& fs, SettingsStore& settings, Ui& ui, Text program_folder,
         Wait wait = WaitSeconds);

  // Shows the splash for its seconds and hides it again, unless the user asked not to see
  // it or there is no picture. Returns when it is hidden.
  void SplashShow();

  QLabel* picture() const { return picture_label_; }
  QCheckBox* show_again() const { return show_again_; }

 private:
  std::optional<TwipsSize> LoadPicture(const Text& path) override;
  void SetCaption(const Text& caption) override;
  void Arrange(const SplashGeometry& geometry) override;
  void ShowCentred() override;
  void FocusShowAgain() override;
  void Hide() override { hide(); }

  FileSystem& fs_;
  SettingsStore& settings_;
  Ui& ui_;
  Text program_folder_;
  Wait wait_;
  QPixmap picture_;
  QLabel* picture_label_;
  QCheckBox* show_again_;
  std::array<QWidget*, 4> lines_{};
};

}  // namespace dirloom
