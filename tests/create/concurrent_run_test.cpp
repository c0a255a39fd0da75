// Random trees and lists with faults in them, run by one worker and by several on a file
// system whose calls end in shuffled order: the user must see the same thing either way.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/form/error_report_box.h"
#include "create/creation_run.h"
#include "support/fake_ui.h"
#include "support/shuffling_file_system.h"

namespace dirloom {
namespace {

using testing::ShufflingFileSystem;

#ifdef _WIN32
const Text kRoot = u"C:\\fake";
const Text kList = u"C:\\lists\\list.txt";
#else
const Text kRoot = u"/fake";
const Text kList = u"/lists/list.txt";
#endif
constexpr size_t kMaxPath = 24;  // past it the system refuses a path

// What a user of the run sees.
struct Seen {
  std::vector<Text> messages;
  std::vector<std::pair<Text, std::string>> failures;
  int error_reports = 0;
  std::pair<size_t, size_t> first_progress{1, 0};
  std::pair<size_t, size_t> last_progress{0, 0};
  std::set<Text> folders;
};

class NotedProgress : public CreationProgress {
 public:
  explicit NotedProgress(Seen* seen) : seen_(seen) {}
  void Update(size_t done, size_t total) override {
    if (!started_) seen_->first_progress = {done, total};
    EXPECT_GE(done, seen_->last_progress.first);  // never counts back
    started_ = true;
    seen_->last_progress = {done, total};
  }
  void Finish() override {}

 private:
  Seen* seen_;
  bool started_ = false;
};

// A random tree of folders and files (some of them where lines want folders), folders
// where nothing may be made, and a list that runs into all of them.
struct Scenario {
  std::vector<std::string> folders, files, denied;
  std::string list;

  explicit Scenario(unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&random](int n) {
      return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    static const char* const kNames[] = {"a", "b", "c", "dd", "bad|x", "longer-name"};
    const auto path = [&](int depth) {
      std::string text;
      for (int i = 0; i < depth; ++i) text += std::string(i > 0 ? "\\" : "") + kNames[pick(6)];
      return text;
    };
    for (int i = pick(6); i > 0; --i) folders.push_back(path(1 + pick(2)));
    for (int i = pick(3); i > 0; --i) files.push_back(path(1 + pick(3)));
    for (int i = pick(3); i > 0; --i) denied.push_back(path(1 + pick(2)));
    list = "Z:\\" + path(1) + "\n";
    for (int i = 10 + pick(40); i > 0; --i) {
      const int kind = pick(20);
      if (kind == 0) {
        list += "Q:\\" + path(2) + "\n";  // a drive that is not there
      } else if (kind == 1) {
        list += list.substr(0, list.find('\n') + 1);  // named again
      } else {
        list += "Z:\\" + path(1 + pick(4)) + "\n";
      }
    }
  }

  Text Native(const std::string& relative) const {
    Text path = kRoot + kNativeSeparator + FromUtf8(relative);
    for (char16_t& c : path) c = c == u'\\' ? kNativeSeparator : c;
    return path;
  }

  Seen Run(int jobs, unsigned seed) const {
    ShufflingFileSystem fs(seed, kRoot.size() + kMaxPath);
    fs.AddFolder(kRoot);
    for (const std::string& folder : folders) {
      for (size_t end = folder.find('\\');; end = folder.find('\\', end + 1)) {
        fs.AddFolder(Native(folder.substr(0, end)));
        if (end == std::string::npos) break;
      }
    }
    for (const std::string& file : files) fs.AddFile(Native(file), "x");
    for (const std::string& folder : denied) fs.Deny(Native(folder));
    fs.AddFile(kList, list);

    PathResolver resolver;
    resolver.MapDrive(u'Z', kRoot);
    resolver.SetCurrentFolder(kRoot);
    testing::FakeUi ui;
    testing::FakeShell shell;
    Seen seen;
    NotedProgress progress(&seen);
    ErrorReportBox reporter(ui);
    CreationContext context{fs, resolver, ui, reporter, shell, u"help"};
    context.jobs = jobs;
    context.progress = &progress;
    const CreationRunResult result = RunCreation({kList}, context);
    seen.messages = ui.Texts();
    for (const FolderFailure& failure : result.failures) {
      seen.failures.emplace_back(failure.path, failure.reason);
    }
    seen.error_reports = result.error_reports;
    seen.folders = fs.folders();
    EXPECT_EQ(seen.last_progress.first, seen.last_progress.second);  // all done at the end
    return seen;
  }
};

TEST(ConcurrentRunTest, ManyWorkersShowWhatOneShows) {
#ifdef _WIN32
  constexpr unsigned kCases = 30;  // every thread switch goes through Wine there
#else
  constexpr unsigned kCases = 80;
#endif
  for (unsigned seed = 1; seed <= kCases; ++seed) {
    const Scenario scenario(seed);
    SCOPED_TRACE(scenario.list);
    const Seen one = scenario.Run(1, seed);
    EXPECT_EQ(one.first_progress.first, 0u);
    for (const int jobs : {3, 8}) {
      SCOPED_TRACE(jobs);
      const Seen many = scenario.Run(jobs, seed * 7 + jobs);
      EXPECT_EQ(many.messages, one.messages);
      EXPECT_EQ(many.failures, one.failures);
      EXPECT_EQ(many.error_reports, one.error_reports);
      EXPECT_EQ(many.first_progress, one.first_progress);
      EXPECT_EQ(many.last_progress, one.last_progress);
      EXPECT_EQ(many.folders, one.folders);
    }
  }
}

}  // namespace
}  // namespace dirloom
