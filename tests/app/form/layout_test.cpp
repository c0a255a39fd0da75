/*
 * Checks the main window's layout table, the tab order of each window and the conversion from
 * twips to pixels. Table rects are relative to each control's parent, while ClientRect gives a
 * control's place in the window's client area, so each test uses whichever fits.
 */
#include "app/form/layout.h"

#include <gtest/gtest.h>

#include <set>

namespace dirloom {
namespace {

// Edges may touch the parent's edges: a control with left + width == width still counts as inside.
bool Inside(const TwipsRect& inner, double width, double height) {
  return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= width &&
         inner.top + inner.height <= height;
}

// The comparisons are strict, so two controls that only share an edge do not overlap.
bool Overlap(const TwipsRect& a, const TwipsRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(LayoutTest, ControlsLieInsideTheirParentsAndNeverOverlapASibling) {
  const WindowLayout& form = MainWindowLayout();
  for (const ControlLayout& control : form.controls) {
    SCOPED_TRACE(std::string(control.name));
    EXPECT_TRUE(Inside(ClientRect(form, control.id), form.client.width, form.client.height));
    if (control.parent != ControlId::kNone) {
      const TwipsRect& parent = FindControl(form, control.parent).rect;
      EXPECT_TRUE(Inside(control.rect, parent.width, parent.height));
    }
    for (const ControlLayout& other : form.controls) {
      // Only siblings are compared, because controls under different parents have rects in
      // different coordinates.
      if (&other == &control || other.parent != control.parent) continue;
      EXPECT_FALSE(Overlap(control.rect, other.rect)) << other.name;
    }
  }
  // The preview pane sits in its frame, placed by the frame's corner.
  const ControlLayout& text2 = FindControl(form, ControlId::kPreview);
  const ControlLayout& frame6 = FindControl(form, ControlId::kPreviewFrame);
  EXPECT_EQ(text2.parent, ControlId::kPreviewFrame);
  EXPECT_EQ(ClientRect(form, ControlId::kPreview).left, frame6.rect.left + text2.rect.left);
  EXPECT_EQ(ClientRect(form, ControlId::kPreview).top, frame6.rect.top + text2.rect.top);
  // A control of another window is not in the main window's table, so looking it up throws instead
  // of returning a default.
  EXPECT_THROW(FindControl(form, ControlId::kShowAgain), std::out_of_range);
}

TEST(LayoutTest, TabOrderVisitsEveryTabStopOnceInItsPlace) {
  for (const WindowLayout* window : {&MainWindowLayout(), &SplashLayout()}) {
    SCOPED_TRACE(std::string(window->name));
    const std::vector<ControlId> order = TabOrder(*window);
    std::set<int> places;
    for (const ControlLayout& control : window->controls) {
      if (control.tab != kNoTab) places.insert(control.tab);
    }
    // The places are 0, 1, 2, ... with none given twice.
    ASSERT_EQ(places.size(), order.size());
    // A set drops repeats, so an equal count rules out a place given twice, and a largest place of
    // size - 1 leaves no gap at the top.
    EXPECT_EQ(*places.rbegin(), static_cast<int>(order.size()) - 1);
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(FindControl(*window, order[i]).tab, static_cast<int>(i));
    }
  }
}

TEST(TwipsTest, ToPixelsAtTheScreensDpi) {
  struct Case {
    TwipsRect twips;
    double dpi;
    PixelRect pixels;
  };
  // At 96 dpi one pixel is 15 twips, so 7800 gives 520. At 168 dpi the bottom edge is (630 + 1815)
  // * 168 / 1440 = 285.25, giving 285, and the top edge 73.5 rounds to 74, so the height is 211.
  const Case cases[] = {
      {{120, 630, 7800, 1815}, 96, {8, 42, 520, 121}},
      {{120, 630, 7800, 1815}, 144, {12, 63, 780, 182}},  // 181.5 rounds up
      // The edges are rounded and the sizes follow, so that the bottom lands where the
      // twips put it (246.25) rather than a pixel lower (212.5 + 33.75).
      {{4080, 2550, 3840, 405}, 120, {340, 213, 320, 33}},
      {{120, 630, 7800, 1815}, 168, {14, 74, 910, 211}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToPixels(c.twips, c.dpi), c.pixels) << c.dpi;
  EXPECT_DOUBLE_EQ(PixelsToTwips(520, 96), 7800);
  EXPECT_DOUBLE_EQ(PixelsToTwips(30, 144), 300);
}

}  // namespace
}  // namespace dirloom
