/*
 * Runs three ways of opening something (the help page, the samples folder and the home page)
 * against a fake shell that either succeeds or fails. A message naming the target must appear only
 * when opening fails.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/form/error_report_box.h"
#include "app/form/home_page.h"
#include "create/format_guidance.h"
#include "filelist/list_commands.h"
#include "platform/native_file_system.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

// Draws 7 every time: the home page is opened.
class SevenEveryTime : public RandomSource {
 public:
  void Seed(long) override {}
  // Seed is ignored and every draw is 0.065, so the home page is opened on each call.
  double Next() override { return 0.065; }
};

// Whatever the user asked to open and no program could open is named with where it is, so
// that it can be opened by hand; what did open says nothing.
TEST(OpeningTest, WhatCouldNotBeOpenedIsNamedWithWhereItIs) {
  testing::TempDir folder;
  NativeFileSystem fs;
  testing::FakeSettings settings;
  MemoryFileList list;
  struct Case {
    const char16_t* what;
    std::function<void(testing::FakeUi&, testing::FakeShell&)> open;
  };
  const Case cases[] = {
      {u"the help page",
       [](testing::FakeUi& ui, testing::FakeShell& shell) {
         ErrorReportBox reporter(ui);
         ShowFormatGuidance(ui, reporter, shell, u"/lib/dirloom/Help/index.html");
       }},
      {u"the samples folder",
       [&](testing::FakeUi& ui, testing::FakeShell& shell) {
         ErrorReportBox reporter(ui);
         ListCommandContext context{fs, ui, reporter, shell, settings, list, folder.Native()};
         LoadSamples(context);
       }},
      {u"the home page",
       [](testing::FakeUi& ui, testing::FakeShell& shell) {
         SevenEveryTime random;
         OpenHomePageAtRandom(random, 0, shell, u"file:///lib/dirloom/Help/index.html#About", &ui);
       }},
  };
  for (const Case& c : cases) {
    for (const bool opens : {true, false}) {
      testing::FakeUi ui;
      testing::FakeShell shell;
      shell.opens = opens;
      // A yes answer is queued, so a command that asks first, such as loading the samples, goes on
      // to open.
      ui.answers = {Answer::kYes};
      c.open(ui, shell);
      ASSERT_EQ(shell.opened.size(), 1u) << ToUtf8(c.what);
      const bool told =
          !ui.messages.empty() &&
          ui.messages.back().text == CouldNotOpenMessage(c.what, shell.opened[0].target);
      EXPECT_EQ(told, !opens) << ToUtf8(c.what);
    }
  }
  // The parts of the message are separated by two carriage returns, with the target alone in the
  // middle.
  EXPECT_EQ(CouldNotOpenMessage(u"the help page", u"/h.html"),
            u"Dirloom could not open the help page, as no program to open it could be "
            u"started:\r\r/h.html\r\rYou can open it by hand.");
}

}  // namespace
}  // namespace dirloom
