#pragma once

#include "app/form/startup.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

// The skin engine on Windows: a skin that can be read puts the window's controls in the
// system's visual style, as the file browser shows them. The calls are virtual so that a
// test can watch them.
class SkinFramework : public SkinEngine {
 public:
  bool LoadSkin(const Text& path, const Text& ini_name) override;
  long Options() const override { return options_; }
  void SetOptions(long options) override { options_ = options; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void SetPolishAtOnce(bool polish) override { polish_at_once_ = polish; }
  virtual void ApplyWindow(HWND window);

  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
  long options_ = 0;
  bool enabled_ = false;
  bool polish_at_once_ = false;
};

}  // namespace dirloom
