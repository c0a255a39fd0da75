#pragma once

#include "platform/ui.h"

namespace dirloom {

// What the pointer over a window and its controls looks like for the window's pointer kind.
enum class PointerShape {
  kOwn,        // kDefault: each control's own pointer (the arrow, a text box's I-beam)
  kHourglass,  // the hourglass, over every control alike
  kImage,      // kCustom: the custom image
  kArrow,      // kCustom without a custom image: the ordinary arrow
};

// A window's pointer kind and whether it has a custom image; each toolkit shows the shape.
class PointerState {
 public:
  PointerKind kind() const { return kind_; }
  void SetKind(PointerKind kind) { kind_ = kind; }
  bool has_image() const { return has_image_; }
  void SetHasImage(bool has_image) { has_image_ = has_image; }

  PointerShape Shape() const {
    switch (kind_) {
      case PointerKind::kHourglass:
        return PointerShape::kHourglass;
      case PointerKind::kCustom:
        return has_image_ ? PointerShape::kImage : PointerShape::kArrow;
      default:
        return PointerShape::kOwn;
    }
  }

 private:
  PointerKind kind_ = PointerKind::kDefault;
  bool has_image_ = false;
};

}  // namespace dirloom
