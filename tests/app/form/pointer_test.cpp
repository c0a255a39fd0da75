#include <gtest/gtest.h>

#include "app/form/pointer_cues.h"
#include "platform/pointer_state.h"
#include "support/fake_ui.h"

namespace dirloom::testing {
namespace {

TEST(PointerTest, KindsShowTheirShapesAndTheHourglassIsNeverReplaced) {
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

  FakeUi ui;
  PointerCue(ui, kPointerCustom);
  EXPECT_EQ(ui.pointer, kPointerCustom);
  PointerCue(ui, kPointerDefault);
  EXPECT_EQ(ui.pointer, kPointerDefault);
  ui.pointer = kPointerHourglass;
  PointerCue(ui, kPointerCustom);
  PointerCue(ui, kPointerDefault);
  EXPECT_EQ(ui.pointer, kPointerHourglass);
}

}  // namespace
}  // namespace dirloom::testing
