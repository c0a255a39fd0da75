#pragma once

#include <QString>
#include <QWidget>

#include "platform/text.h"

namespace dirloom {

// Option flag: the skin styles only the windows it is applied to (and their dialogs), not
// the whole application.
inline constexpr long kSkinOptionWindowScope = 0x1;

// The skin engine. Our skin file is a Qt style sheet. Start-up drives it in five calls:
// load, option flags, the two switches, apply to the main window. The calls are virtual so
// that a test can watch them.
class SkinFramework {
 public:
  virtual ~SkinFramework() = default;

  // Loads the style sheet at `path`; `ini_name` names a variant within the skin ("" for the
  // whole file). False when the file cannot be read.
  virtual bool LoadSkin(const Text& path, const Text& ini_name);
  virtual long Options() const { return options_; }
  virtual void SetOptions(long options) { options_ = options; }
  // Skinning on or off; off, applying does nothing.
  virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Re-style the window's controls at once when applying, so the skin shows before the
  // window first appears.
  virtual void SetPolishAtOnce(bool polish) { polish_at_once_ = polish; }
  virtual void ApplyWindow(QWidget* window);

  const QString& style_sheet() const { return style_sheet_; }

 private:
  QString style_sheet_;
  long options_ = 0;
  bool enabled_ = false;
  bool polish_at_once_ = false;
};

}  // namespace dirloom
