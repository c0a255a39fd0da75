#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/form/twips.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// What the main window and the splash are, as data that each toolkit's window wires to
// widgets: every control with its place in twips, its texts, font, keyboard order, pointer
// cue and colours.

enum class ControlKind { kPushButton, kListView, kFrame, kTextBox, kCheckBox, kImage };

enum class ControlId {
  kNone,  // as a parent: the window's client area
  kHelp,
  kStartCreating,
  kAddFolderFiles,
  kAddFiles,
  kClearList,
  kLoadSamples,
  kFileList,
  kPreviewFrame,
  kPreview,
  kPicture,
  kShowAgain,
};

struct Font {
  TextView family;
  double points = 0;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

// A background and a text colour that reads on it. A window that paints a background of its
// own also sets the text colour, so captions stay legible whatever the desktop's theme.
struct Colours {
  Rgb background;
  Rgb text;
};

inline constexpr Colours kBlackOnWhite{{255, 255, 255}, {0, 0, 0}};

// No pointer cue, no place in the keyboard order.
inline constexpr std::optional<PointerKind> kNoCue = std::nullopt;
inline constexpr int kNoTab = -1;

struct ControlLayout {
  ControlId id;
  std::string_view name;  // the object name, from legacy_names.h
  ControlKind kind;
  ControlId parent;  // kNone: the window's client area
  TwipsRect rect;    // within the parent's client area; an image takes its picture's size
  int tab;           // place in the keyboard order, 0 first
  std::optional<PointerKind> cue;  // what moving over it asks for (the hourglass wins)
  TextView text;  // the caption, a text box's text before start-up, or what a picture shows
  TextView tooltip;
  Font font;
  std::optional<Colours> colours;  // nothing: the system's own colours for its kind
};

struct WindowLayout {
  std::string_view name;
  TwipsSize client;  // of a splash: set by its picture at run time
  Font font;
  Colours colours;                 // without the skin
  std::optional<PointerKind> cue;  // moving over the window's own background
  std::span<const ControlLayout> controls;
};

const WindowLayout& MainWindowLayout();
const WindowLayout& SplashLayout();

// The list's one column, added at start-up.
inline constexpr TextView kListColumnHeading = u"Text File(s)";
inline constexpr double kListColumnWidth = 7000;

// The control's entry; throws std::out_of_range when the window has no such control.
const ControlLayout& FindControl(const WindowLayout& window, ControlId id);
// The control's place within the window's client area, through its parents.
TwipsRect ClientRect(const WindowLayout& window, ControlId id);
// The controls that take the keyboard focus, in their keyboard order.
std::vector<ControlId> TabOrder(const WindowLayout& window);

}  // namespace dirloom
