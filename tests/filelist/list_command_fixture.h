#pragma once

#include <gtest/gtest.h>

#include "app/form/error_report_box.h"
#include "filelist/file_list.h"
#include "filelist/list_commands.h"
#include "platform/native_file_system.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/tree.h"

namespace dirloom::testing {

// The ports a list command works with: the real file system over a temporary folder, and
// fakes for everything that would wait for a person.
class ListCommandTest : public ::testing::Test {
 protected:
  Text In(std::string_view relative) const { return NativeIn(dir_, relative); }

  // Every error report shown so far, in order.
  std::vector<Text> Reports() const {
    std::vector<Text> reports;
    for (const ShownMessage& message : ui_.messages) {
      if (message.kind == MessageKind::kWarning) reports.push_back(message.text);
    }
    return reports;
  }

  TempDir dir_;
  NativeFileSystem real_fs_;
  FakeUi ui_;
  ErrorReportBox reporter_{ui_};  // the window's reports
  FakeShell shell_;
  FakeSettings settings_;
  MemoryFileList list_;
};

}  // namespace dirloom::testing
