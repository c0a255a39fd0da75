#include <gtest/gtest.h>

#include "platform/pointer_state.h"

namespace dirloom::testing {
namespace {

TEST(PointerTest, EachKindShowsItsShape) {
  struct Case {
    int kind;
    bool has_image;
    PointerShape shape;
  };
  const Case cases[] = {
      {kPointerDefault, true, PointerShape::kOwn},
      {kPointerHourglass, true, PointerShape::kHourglass},
      {kPointerCustom, true, PointerShape::kImage},
      {kPointerCustom, false, PointerShape::kArrow},  // no image loaded: the ordinary arrow
  };
  for (const Case& c : cases) {
    PointerState state;
    state.SetKind(c.kind);
    state.SetHasImage(c.has_image);
    EXPECT_EQ(state.Shape(), c.shape) << c.kind << " " << c.has_image;
  }
}

}  // namespace
}  // namespace dirloom::testing
