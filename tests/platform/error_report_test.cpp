/*
 * Tests the error report text and StepRunner. BuildErrorReport joins the description, a "\r\n"-led
 * location line with the line number, and a closing request after "\r\r". A StepRunner is given a
 * reporter and a CommandRole, which selects the location printed in its reports. Run gives true
 * when the step finishes; when a Failure or std exception escapes, it reports it, gives false, and
 * later steps still run. Test reports a thrown exception and then gives true, so the block it
 * guards still runs.
 */
#include "platform/error_report.h"

#include <gtest/gtest.h>

#include "app/form/error_report_box.h"
#include "support/fake_ui.h"

namespace dirloom {
namespace {

using testing::FakeUi;

TEST(ErrorReportTest, TextIsBuiltExactly) {
  EXPECT_EQ(BuildErrorReport(u"File not found", u"Dirweave11/7/2013.Form1.PushButton2_Click", 112),
            u"File not found\r\nin Dirweave11/7/2013.Form1.PushButton2_Click at line 112\r\r"
            u"Please email screenshot of this message to support@dirloom.example");
}

TEST(ErrorReportTest, FailedStepIsReportedAndTheCommandGoesOn) {
  FakeUi ui;
  ErrorReportBox reporter(ui);
  // The kLoadSamples role puts its own handler's location into each report, as the later check
  // shows.
  StepRunner steps(reporter, CommandRole::kLoadSamples);
  int value = 1;
  std::vector<int> ran;
  EXPECT_TRUE(steps.Run(100, [&] { ran.push_back(100); }));
  EXPECT_FALSE(steps.Run(102, [&] {
    throw Failure(u"Permission denied");
    value = 2;  // never reached: what the step would have set keeps its value
  }));
  // A standard exception is reported with its what() text as the description.
  EXPECT_FALSE(steps.Run(104, [&] { throw std::out_of_range("Subscript out of range"); }));
  EXPECT_TRUE(steps.Run(106, [&] { ran.push_back(106); }));

  EXPECT_EQ(ran, (std::vector<int>{100, 106}));
  EXPECT_EQ(value, 1);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::kWarning);
  EXPECT_EQ(ui.messages[0].caption, u"Application Error");
  EXPECT_EQ(
      ui.messages[0].text,
      BuildErrorReport(u"Permission denied", u"Dirweave11/7/2013.Form1.PushButton6_Click", 102));
  EXPECT_NE(ui.messages[1].text.find(u"Subscript out of range\r\n"), Text::npos);
  EXPECT_NE(ui.messages[1].text.find(u"at line 104\r\r"), Text::npos);
  // reports() counts the two failed steps, and the succeeding ones are not counted.
  EXPECT_EQ(steps.reports(), 2);
}

TEST(ErrorReportTest, FailedTestRunsTheBlockItGuards) {
  FakeUi ui;
  ErrorReportBox reporter(ui);
  StepRunner steps(reporter, CommandRole::kHelp);
  EXPECT_TRUE(steps.Test(108, [] { return true; }));
  // A plain false is not an error, so it gives false without a report.
  EXPECT_FALSE(steps.Test(108, [] { return false; }));
  // A throwing test is reported and counts as passed, so the guarded block runs.
  EXPECT_TRUE(steps.Test(108, []() -> bool { throw Failure(u"boom"); }));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            BuildErrorReport(u"boom", u"Dirweave11/7/2013.Form1.PushButton1_Click", 108));
}

}  // namespace
}  // namespace dirloom
