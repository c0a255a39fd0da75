/*
 * Checks that PointerState turns a pointer kind, together with whether a custom image is loaded,
 * into the shape shown. A custom kind with no image falls back to the plain arrow.
 */
#include <gtest/gtest.h>

#include "platform/pointer_state.h"

namespace dirloom::testing {
namespace {

TEST(PointerTest, EachKindShowsItsShape) {
  struct Case {
    PointerKind kind;
    bool has_image;
    PointerShape shape;
  };
  const Case cases[] = {
      {PointerKind::kDefault, true, PointerShape::kOwn},
      {PointerKind::kHourglass, true, PointerShape::kHourglass},
      {PointerKind::kCustom, true, PointerShape::kImage},
      {PointerKind::kCustom, false, PointerShape::kArrow},  // no image loaded: the ordinary arrow
  };
  // Each case gets a fresh state, so no kind or image carries over from the one before.
  for (const Case& c : cases) {
    PointerState state;
    state.SetKind(c.kind);
    state.SetHasImage(c.has_image);
    EXPECT_EQ(state.Shape(), c.shape) << static_cast<int>(c.kind) << " " << c.has_image;
  }
}

}  // namespace
}  // namespace dirloom::testing
