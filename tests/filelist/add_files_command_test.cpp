/*
 * Checks the command that lets the user pick files and appends each picked path to the file list.
 * Each test sets the fake UI's picked paths and builds a ListCommandContext from the fixture's
 * real file system, reporter, settings and a list. It then calls AddTextFiles and reads back the
 * list's entries, the fake UI's messages and dialog requests, and the reporter's reports. A pick
 * that cannot be statted gets a refusal box with the system's reason. An append that throws goes
 * to the reporter, and the files after it are still added.
 */
#include <gtest/gtest.h>

#include "filelist/list_command_fixture.h"
#include "filelist/list_commands.h"
#include "filelist/list_rules.h"

namespace dirloom {
namespace {

// Notes, for every append, how many message boxes had been shown before it.
class OrderedList : public MemoryFileList {
 public:
  explicit OrderedList(const testing::FakeUi& ui) : ui_(ui) {}
  // Records the message count before delegating, so a test can tell whether a refusal box came
  // before or after this append.
  void Append(Text path) override {
    messages_before.push_back(ui_.messages.size());
    MemoryFileList::Append(path);
  }
  std::vector<size_t> messages_before;

 private:
  const testing::FakeUi& ui_;
};

class AddFilesCommandTest : public testing::ListCommandTest {
 protected:
  // An empty picked list stands for a cancelled dialog, which the first test relies on.
  void Pick(std::vector<Text> picked) {
    ui_.picked = std::move(picked);
    ListCommandContext context{real_fs_, ui_, reporter_, shell_, settings_, list_, u""};
    AddTextFiles(context);
  }
};

TEST_F(AddFilesCommandTest, DialogIsSetUpTheSameEveryTime) {
  Pick({});
  Pick({});
  ASSERT_EQ(ui_.dialog_requests.size(), 2u);
  for (const PickFilesRequest& request : ui_.dialog_requests) {
    EXPECT_TRUE(request.several);
    EXPECT_EQ(request.title, u"Add File(s) - Hold Ctrl to select multiple files");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].label, u"All Files (*.*)");
    EXPECT_EQ(request.filters[0].patterns, std::vector<Text>{u"*.*"});
  }
  EXPECT_EQ(list_.Count(), 0u);  // cancelled: nothing happens
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(AddFilesCommandTest, OneFileIsAppendedAsReturned) {
  const Text picture = dir_.Write("~pic.png", "x");
  Pick({picture});
  Pick({picture});  // picked again: a second entry
  EXPECT_EQ(list_.entries(), (std::vector<Text>{picture, picture}));
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(AddFilesCommandTest, OneUnreadableFileIsRefused) {
  const Text missing = In("typed-but-missing.txt");
  Pick({missing});
  EXPECT_EQ(list_.Count(), 0u);
  // With the system's reason, though the wording says the name is bad.
  EXPECT_EQ(ui_.Texts(), (std::vector<Text>{RefusalMessage(missing, real_fs_.StatError(missing))}));
  EXPECT_NE(ui_.messages[0].text.find(u"The system says: "), Text::npos);
}

TEST_F(AddFilesCommandTest, SeveralFilesAreAppendedAndRefusalsComeBetween) {
  dir_.Write("a.txt", "x");
  dir_.Write("c.txt", "x");
  OrderedList list(ui_);
  ui_.picked = {In("a.txt"), In("b.txt"), In("c.txt")};
  ListCommandContext context{real_fs_, ui_, reporter_, shell_, settings_, list, u""};
  AddTextFiles(context);

  EXPECT_EQ(list.entries(), (std::vector<Text>{In("a.txt"), In("c.txt")}));
  EXPECT_EQ(ui_.Texts(),
            (std::vector<Text>{RefusalMessage(In("b.txt"), real_fs_.StatError(In("b.txt")))}));
  // Trace: a.txt is appended with 0 boxes shown, b.txt's refusal raises the count to 1, then c.txt
  // is appended with 1 shown; refusals appear as each file is met, not saved for the end.
  EXPECT_EQ(list.messages_before, (std::vector<size_t>{0, 1}));
}

TEST_F(AddFilesCommandTest, AFailingAppendIsReportedAndTheNextFileStillAdded) {
  dir_.Write("a.txt", "x");
  dir_.Write("b.txt", "x");
  class RefusesFirst : public MemoryFileList {
   public:
    // Throws only on the first call, so a.txt fails and b.txt still lands, showing the loop
    // carries on past a failed append.
    void Append(Text path) override {
      if (first_) {
        first_ = false;
        throw std::runtime_error("the list is full");
      }
      MemoryFileList::Append(path);
    }

   private:
    bool first_ = true;
  } list;
  ui_.picked = {In("a.txt"), In("b.txt")};
  ListCommandContext context{real_fs_, ui_, reporter_, shell_, settings_, list, u""};
  AddTextFiles(context);
  EXPECT_EQ(list.entries(), (std::vector<Text>{In("b.txt")}));
  ASSERT_EQ(Reports().size(), 1u);
  // Matched with find, so only the exception's message and the location text after it are fixed;
  // other wording in the report may vary.
  EXPECT_NE(Reports()[0].find(u"the list is full\r\nin Dirweave11/7/2013.Form1.PushButton4_Click "
                              u"at line 138"),
            Text::npos);
}

}  // namespace
}  // namespace dirloom
