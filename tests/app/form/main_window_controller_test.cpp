// What each control and gesture of the main window does, for both toolkits' windows.
#include "app/form/main_window_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/companions.h"
#include "filelist/list_command_fixture.h"
#include "platform/failure.h"

namespace dirloom::testing {
namespace {

// Builds on the list-command fixture, whose fake UI, settings, shell, folder and list the
// controller is wired to. Every preview the controller sends is kept in previews_.
class MainWindowControllerTest : public ListCommandTest {
 protected:
  // Each call makes a new controller and replaces the last one, so a test can hand it a list of
  // its own. State kept in ui_, list_ and previews_ carries over between calls.
  MainWindowController& Controller(FileList& list) {
    controller_ = std::make_unique<MainWindowController>(
        context_, ui_, list, [this](const Text& text) { previews_.push_back(text); });
    return *controller_;
  }
  MainWindowController& Controller() { return Controller(list_); }

  // Base-class members are built before this one, so the references it takes are already valid.
  MainWindowContext context_{real_fs_, settings_, shell_, dir_.Native()};
  std::vector<Text> previews_;
  std::unique_ptr<MainWindowController> controller_;
};

// The first thing a command asked or told the user, or else what the list holds.
Text FirstSign(const FakeUi& ui, const FileList& list) {
  // Messages are cut to 20 characters, which is why the expected signs of commands that show a
  // message are 20-character prefixes.
  if (!ui.messages.empty()) return ui.messages.front().text.substr(0, 20);
  if (!ui.prompts.empty()) return ui.prompts.front();
  if (!ui.dialog_requests.empty()) return ui.dialog_requests.front().title;
  return ToText(static_cast<long long>(list.Count())) + u" entries";
}

TEST_F(MainWindowControllerTest, EachButtonRunsItsCommandAndOtherControlsNothing) {
  const std::pair<ControlId, Text> cases[] = {
      {ControlId::kHelp, u"The *contents* of yo"},
      {ControlId::kStartCreating, u"Subscript out of ran"},  // the listed file is missing
      {ControlId::kAddFolderFiles, Text(kExtensionPrompt) + u"|txt"},
      {ControlId::kAddFiles, kAddFilesDialogTitle},
      {ControlId::kClearList, u"0 entries"},
      {ControlId::kLoadSamples, Text(kOpenSamplesQuestion).substr(0, 20)},
      {ControlId::kFileList, u"1 entries"},
      {ControlId::kPreview, u"1 entries"},
  };
  // Each case starts from a fresh fake UI and a list holding the single entry "entry". A control
  // that runs nothing therefore leaves "1 entries", and Clear leaves "0 entries".
  for (const auto& [control, sign] : cases) {
    SCOPED_TRACE(FindControl(MainWindowLayout(), control).name);
    ui_ = FakeUi();
    list_.Clear();
    list_.Append(u"entry");
    Controller().Click(control);
    EXPECT_EQ(FirstSign(ui_, list_), sign);
    // previews_ is never reset, so this holds across all the cases together.
    EXPECT_TRUE(previews_.empty());  // no command changes the preview
  }
}

TEST_F(MainWindowControllerTest, ListGesturesPreviewAndRemoveTheSelectedEntry) {
  const Text a = dir_.Write("a.txt", "C:\\a\r\n");
  // Positions count from 1: selecting 1 previews the first entry's content, and selecting 2
  // removes "second", which leaves the two copies of a.
  for (const Text& entry : {a, Text(u"second"), a}) list_.Append(entry);
  MainWindowController& controller = Controller();
  controller.ListClicked();  // nothing selected: the pane stays
  list_.Select(1);
  controller.ListClicked();
  EXPECT_EQ(previews_, std::vector<Text>{u"C:\\a\r\n"});
  list_.Select(2);
  controller.RemoveGesture();
  EXPECT_EQ(list_.entries(), (std::vector<Text>{a, a}));
  list_.Select(std::nullopt);
  controller.RemoveGesture();  // nothing selected: nothing said
  EXPECT_EQ(list_.Count(), 2u);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(MainWindowControllerTest, DroppedPathsAreAppended) {
  const Text file = dir_.Write("one.txt", "x");
  Controller().Dropped({file});
  EXPECT_EQ(list_.entries(), std::vector<Text>{file});
}

TEST_F(MainWindowControllerTest, AFailureThatEscapesACommandIsToldAndTheWindowGoesOn) {
  // SelectedPosition throws a Failure. The controller must catch it, show its text once as a
  // warning, and send no preview.
  class BrokenList : public MemoryFileList {
    std::optional<size_t> SelectedPosition() const override {
      throw Failure(u"The list cannot be read");
    }
  } broken;
  Controller(broken).ListClicked();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, u"The list cannot be read");
  EXPECT_EQ(ui_.messages[0].kind, MessageKind::kWarning);
  EXPECT_TRUE(previews_.empty());
}

TEST_F(MainWindowControllerTest, PointerCuesNeverReplaceTheHourglass) {
  struct Case {
    PointerKind before;
    std::optional<PointerKind> cue;
    PointerKind after;
  };
  // A cue sets the pointer unless the hourglass is showing, and kNoCue leaves the pointer as it
  // was.
  const Case cases[] = {
      {PointerKind::kDefault, PointerKind::kCustom, PointerKind::kCustom},
      {PointerKind::kCustom, PointerKind::kDefault, PointerKind::kDefault},
      {PointerKind::kCustom, kNoCue, PointerKind::kCustom},
      {PointerKind::kHourglass, PointerKind::kCustom, PointerKind::kHourglass},
  };
  for (const Case& c : cases) {
    ui_.pointer = c.before;
    Controller().PointerOver(c.cue);
    EXPECT_EQ(ui_.pointer, c.after);
  }
}

// Clicking the check box saves "1" or "0" at once. A Save that throws is caught, and its text is
// shown as a single warning.
TEST(ShowAgainTest, TheChoiceIsStoredAtOnceAndAFailingStoreIsTold) {
  FakeSettings settings;
  FakeUi ui;
  ShowAgainClicked(settings, ui, true);
  EXPECT_EQ(settings.Get(kSettingsApp, kSettingsSection, kShowAgainKey, u""), u"1");
  ShowAgainClicked(settings, ui, false);
  EXPECT_EQ(settings.Get(kSettingsApp, kSettingsSection, kShowAgainKey, u""), u"0");
  EXPECT_TRUE(ui.messages.empty());

  class RefusingSettings : public FakeSettings {
    void Save(const Text&, const Text&, const Text&, const Text&) override {
      throw Failure(u"The settings cannot be written");
    }
  } refusing;
  ShowAgainClicked(refusing, ui, true);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, u"The settings cannot be written");
  EXPECT_EQ(ui.messages[0].kind, MessageKind::kWarning);
}

}  // namespace
}  // namespace dirloom::testing
