#pragma once

#include "platform/ui.h"

namespace dirloom {

// What the pointer over a window and its controls looks like for the window's pointer kind.
enum class PointerShape {
  kOwn,        // 0: each control's own pointer (the arrow, a text box's I-beam)
  kHourglass,  // 11: the hourglass, over every control alike
  kImage,      // 99: the custom image
  kArrow,      // 99 without a custom image: the ordinary arrow
};

// A window's pointer kind and whether it has a custom image; each toolkit shows the shape.
class PointerState {
 public:
  int kind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }
  bool has_image() const { return has_image_; }
  void SetHasImage(bool has_image) { has_image_ = has_image; }

  PointerShape Shape() const {
    switch (kind_) {
      case kPointerHourglass:
        return PointerShape::kHourglass;
      case kPointerCustom:
        return has_image_ ? PointerShape::kImage : PointerShape::kArrow;
      default:
        return PointerShape::kOwn;
    }
  }

 private:
  int kind_ = kPointerDefault;
  bool has_image_ = false;
};

}  // namespace dirloom
