/*
 * Holds the main window's and the splash's controls as constant tables, hands them out by
 * reference, and answers questions about them. It finds a control's entry, places the control in
 * the window's client area by adding its parents' offsets, and lists which controls take the
 * keyboard focus and in what order. The tables are compile-time constants, so the returned
 * references stay valid for the whole program.
 */
#include "app/form/layout.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/legacy_names.h"
#include "platform/ui.h"

namespace dirloom {
namespace {

constexpr Font kWindowFont{u"Arial", 9, true};
constexpr Font kButtonFont{u"Arial", 11.25, true};
// Leaving the colours empty lets each control keep the system's colours for its kind.
constexpr std::nullopt_t kSystemColours = std::nullopt;
// Pointer cues: the hand over the buttons, the plain pointer elsewhere.
constexpr PointerKind kHand = PointerKind::kCustom;
// kHand asks for the custom pointer, the image that start-up loads from the hand pointer's cursor
// file.
constexpr PointerKind kPlain = PointerKind::kDefault;

using enum ControlId;
using enum ControlKind;

// In the order the controls are created, which is also their stacking order.
// clang-format off
constexpr std::array<ControlLayout, 9> kMainWindowControls{{
    // id, object name, kind, parent, {left, top, width, height}, tab, cue,
    //   text, tooltip, font, colours
    {kHelp, kHelpObject, kPushButton, kNone, {120, 120, 7800, 405}, 1, kHand,
        u"Help", {}, kButtonFont, kSystemColours},
    {kFileList, kFileListObject, kListView, kNone, {120, 630, 7800, 1815}, 0, kPlain,
        {}, u"Drag and drop files here. Double-click item to remove it. Move bar to right and "
            u"out of window to reveal full names.", kWindowFont, kSystemColours},
    {kAddFiles, kAddFilesObject, kPushButton, kNone, {120, 2550, 3840, 405}, 2, kHand,
        u"Add Text File(s)", {}, kButtonFont, kSystemColours},
    {kAddFolderFiles, kAddFolderFilesObject, kPushButton, kNone, {4080, 2550, 3840, 405}, 3, kHand,
        u"Add All Text File(s) In Folder", {}, kButtonFont, kSystemColours},
    {kClearList, kClearListObject, kPushButton, kNone, {120, 3060, 3840, 405}, 5, kHand,
        u"Clear List", {}, kButtonFont, kSystemColours},
    {kLoadSamples, kLoadSamplesObject, kPushButton, kNone, {4080, 3060, 3840, 405}, 8, kHand,
        u"Load Sample/Example Files", {}, kButtonFont, kSystemColours},
    {kPreviewFrame, kPreviewFrameObject, kFrame, kNone, {120, 3540, 7800, 1335}, 6, kPlain,
        u"Click on file above - This is how your file appears to this software", {},
        kWindowFont, kBlackOnWhite},
    {kPreview, kPreviewObject, kTextBox, kPreviewFrame, {240, 300, 7320, 855}, 7, kPlain,
        u"Text2", {}, kWindowFont, kSystemColours},
    {kStartCreating, kStartCreatingObject, kPushButton, kNone, {120, 4995, 7800, 405}, 4, kHand,
        u"Start Creating Folders", {}, kButtonFont, kSystemColours},
}};

// The client area is 8040 by 5520 twips. The controls span 120 to 7920 across and end at 5400 with
// Start Creating Folders, which leaves a 120-twip margin on every side.
constexpr WindowLayout kMainWindow{
    kMainWindowObject, {8040, 5520}, kWindowFont, kBlackOnWhite, kPlain, kMainWindowControls};

// The picture takes its size and the check box's top follows it (see PlanSplash); its text
// is what it shows, its name for screen readers.
constexpr std::array<ControlLayout, 2> kSplashControls{{
    {kPicture, kPictureObject, kImage, kNone, {0, 0, 0, 0}, kNoTab, kNoCue,
        u"Dirloom: many folders at once, from lists", {}, kWindowFont, kSystemColours},
    {kShowAgain, kShowAgainObject, kCheckBox, kNone, {120, 0, 4215, 375}, 0, kNoCue,
        u"Hide this at next startup", {}, kWindowFont, kBlackOnWhite},
}};

// Both client size figures are 0 because the splash takes its size from its picture at run time.
constexpr WindowLayout kSplash{
    kSplashObject, {0, 0}, kWindowFont, kBlackOnWhite, kNoCue, kSplashControls};
// clang-format on

}  // namespace

const WindowLayout& MainWindowLayout() { return kMainWindow; }
const WindowLayout& SplashLayout() { return kSplash; }

const ControlLayout& FindControl(const WindowLayout& window, ControlId id) {
  const auto found = std::find_if(window.controls.begin(), window.controls.end(),
                                  [id](const ControlLayout& control) { return control.id == id; });
  // The search is by id, so the first entry with that id wins. kNone is never an entry in these
  // tables, so asking for it always throws.
  if (found == window.controls.end()) throw std::out_of_range("no such control");
  return *found;
}

TwipsRect ClientRect(const WindowLayout& window, ControlId id) {
  const ControlLayout& control = FindControl(window, id);
  TwipsRect rect = control.rect;
  if (control.parent != ControlId::kNone) {
    // Offsets add up through each level of parents. For example, the preview's {240, 300} inside
    // the frame at {120, 3540} gives {360, 3840}, with width and height unchanged.
    const TwipsRect parent = ClientRect(window, control.parent);
    rect.left += parent.left;
    rect.top += parent.top;
  }
  return rect;
}

std::vector<ControlId> TabOrder(const WindowLayout& window) {
  std::vector<const ControlLayout*> stops;
  for (const ControlLayout& control : window.controls) {
    // Controls marked kNoTab, such as the splash's picture, are left out.
    if (control.tab != kNoTab) stops.push_back(&control);
  }
  // Every stop in the tables has a distinct number. The main window's order is therefore: the
  // list, Help, Add Text File(s), Add All Text File(s) In Folder, Start Creating Folders, Clear
  // List, the frame, the preview, then Load Samples.
  std::sort(stops.begin(), stops.end(),
            [](const ControlLayout* a, const ControlLayout* b) { return a->tab < b->tab; });
  std::vector<ControlId> order;
  for (const ControlLayout* control : stops) order.push_back(control->id);
  return order;
}

}  // namespace dirloom
