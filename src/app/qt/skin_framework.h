#pragma once

#include <QString>
#include <QWidget>

#include "app/form/startup.h"
#include "platform/text.h"

namespace dirloom {

// The skin engine. Our skin file is a Qt style sheet. The calls are virtual so that a test
// can watch them.
class SkinFramework : public SkinEngine {
 public:
  bool LoadSkin(const Text& path, const Text& ini_name) override;
  long Options() const override { return options_; }
  void SetOptions(long options) override { options_ = options; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void SetPolishAtOnce(bool polish) override { polish_at_once_ = polish; }
  virtual void ApplyWindow(QWidget* window);

  const QString& style_sheet() const { return style_sheet_; }

 private:
  QString style_sheet_;
  long options_ = 0;
  bool enabled_ = false;
  bool polish_at_once_ = false;
};

}  // namespace dirloom
