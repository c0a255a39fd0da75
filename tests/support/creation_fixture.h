#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/form/error_report_box.h"
#include "create/creation_run.h"
#include "create/list_path.h"
#include "platform/native_file_system.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace dirloom::testing {

// A creation run on the real disk: the lists live in one temporary folder and drive C: is
// another, so nothing a test does can reach beyond them.
class CreationFixture : public ::testing::Test {
 protected:
  CreationFixture() { resolver_.MapDrive(u'C', drive_.Native()); }

  // Runs through `fs`, or the real file system when none is given.
  CreationRunResult Run(const std::vector<Text>& entries, FileSystem* fs = nullptr) {
    ui_.messages.clear();
    CreationContext context{
        fs != nullptr ? *fs : native_, resolver_, ui_, reporter_, shell_, help_address_};
    return RunCreation(entries, context);
  }
  Text List(std::string_view name, std::string_view bytes) { return lists_.Write(name, bytes); }

  // The closing message of the last run, or nothing when it did not end with one.
  Text Closing() const {
    if (ui_.messages.empty() || ui_.messages.back().text.rfind(u"Done.", 0) != 0) return u"";
    return ui_.messages.back().text;
  }

  TempDir lists_;
  TempDir drive_;
  NativeFileSystem native_;
  PathResolver resolver_;
  FakeUi ui_;
  ErrorReportBox reporter_{ui_};
  FakeShell shell_;
  Text help_address_ = u"help";
};

}  // namespace dirloom::testing
