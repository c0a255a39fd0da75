/*
 * Exercises RunCli end to end against the real file system. Each test writes list files into one
 * temporary folder, maps drive C: to another with --drive, runs the command line with standard
 * output and error captured, and then checks the exit status, the exact messages and which folders
 * exist afterwards. CliTest holds that shared state, and its Run helper gives every run fresh
 * streams and a chosen standard input. Platform guards skip cases that need POSIX permissions or
 * names Windows cannot hold. A separate test drives ProgressLine with a clock the test controls.
 */
#include "app/cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ios>
#include <istream>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "app/cli/progress_line.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/native_file_system.h"
#include "support/temp_dir.h"
#include "support/tree.h"

namespace dirloom {
namespace {

using testing::IsFolder;
using testing::TempDir;

class CliTest : public ::testing::Test {
 protected:
  // Empties both output streams first, so the checks after a Run see that run alone. `input` is
  // what the program reads for a "-" file argument.
  int Run(std::vector<std::string> args, std::string input = {}) {
    out_.str({});
    err_.str({});
    std::istringstream standard_input(input);
    CliConsole console;
    console.input = &standard_input;
    return RunCli(args, fs_, out_, err_, console);
  }
  // Writes a list into lists_ and returns its path as UTF-8, the form RunCli's arguments take.
  std::string List(std::string_view name, std::string_view bytes) {
    return ToUtf8(lists_.Write(name, bytes));
  }
  // The value for --drive, mapping letter C to drive_, so the list line C:\a\b lands at
  // drive_/a/b.
  std::string Drive() const { return "C=" + drive_.path().string(); }
  // The full native path of `relative` inside lists_, spelled as the program's messages print it.
  std::string Native(std::string_view relative) const {
    return ToUtf8(testing::NativeIn(lists_, relative));
  }

  // Lists live apart from the mapped drive, so a test can require drive_ to stay empty after a
  // refused run.
  TempDir lists_;
  TempDir drive_;
  NativeFileSystem fs_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(CliTest, CreatesFoldersAndSaysDoneOnStdout) {
  const std::string list = List("l.txt", "C:\\a\\b\r\nC:\\c\r\n");
  EXPECT_EQ(Run({"--drive", Drive(), list}), kExitAllFolders);
  EXPECT_EQ(out_.str(), "Done.\n");
  EXPECT_EQ(err_.str(), "");
  EXPECT_TRUE(IsFolder(drive_ / "a/b"));
  EXPECT_TRUE(IsFolder(drive_ / "c"));
}

TEST_F(CliTest, NativeListsNeedNoDriveMap) {
  const std::string target = (drive_ / "native/deep").string();
  EXPECT_EQ(Run({List("p.txt", target + "\n")}), kExitAllFolders);
  EXPECT_TRUE(IsFolder(target));
}

// Standard output holds the folders alone, as full paths, each once, so scripts can count
// them; the closing message goes to standard error, and the exit status is the run's.
TEST_F(CliTest, DryRunPrintsOnlyTheFoldersItWouldCreate) {
  drive_.MakeFolder("exists");
  drive_.Write("blocker", "x");
  // Five lines: an existing folder, a new chain two deep, a path whose ".." and "." resolve back
  // to "other", the case variant "OTHER", and a path under a file. Each new folder is printed
  // once: exists/new, exists/new/deep and other.
  const std::string list = List("l.txt",
                                "C:\\exists\nC:\\exists\\new\\deep\nC:\\other\\x\\..\n"
                                "C:\\OTHER\\.\nC:\\blocker\\sub\n");
  EXPECT_EQ(Run({"--dry-run", "--drive=" + Drive(), list}), kExitSomeFailed);
  const auto native = [this](std::string_view relative) { return ToUtf8(drive_.Native(relative)); };
  std::string folders =
      native("exists/new") + "\n" + native("exists/new/deep") + "\n" + native("other") + "\n";
#ifndef _WIN32
  // POSIX names are case-sensitive, so OTHER is a second new folder here; on Windows it names the
  // same folder as "other".
  folders += native("OTHER") + "\n";  // another name here
#endif
  EXPECT_EQ(out_.str(), folders);
  // In a dry run the failure report goes to standard error, and it names the file that blocks the
  // path.
  EXPECT_EQ(err_.str(), "Done.\n\n1 folder could not be created:\n" + native("blocker/sub") +
                            " (a file is in the way: " + native("blocker") + ")\n");
  // A dry run leaves the drive as it was.
  EXPECT_FALSE(IsFolder(drive_ / "exists/new"));
  EXPECT_FALSE(IsFolder(drive_ / "other"));
}

TEST_F(CliTest, ExitStatusTellsWhatHappened) {
  drive_.Write("blocker", "x");
  const std::string good = List("good.txt", "C:\\fine\n");
  std::string blocked_lines;
  // Twenty-one lines under one file give 21 failures, enough to show that the report names every
  // one rather than cutting the list short.
  for (int i = 1; i <= 21; ++i) blocked_lines += "C:\\blocker\\sub" + std::to_string(i) + "\n";
  const std::string blocked = List("blocked.txt", blocked_lines);
  const std::string wrong = List("wrong.txt", "newfolder1\n");

  // Every failed folder, one a line: a script needs the whole list.
  EXPECT_EQ(Run({"--drive", Drive(), good, blocked}), kExitSomeFailed);
  // In a real run the report follows "Done." on standard output, unlike the dry run above, where
  // it went to standard error.
  EXPECT_EQ(out_.str().rfind("Done.\n\n21 folders could not be created:\n", 0), 0u) << out_.str();
  const std::string done = out_.str();
  // "Done.", a blank line and the heading make 3 lines, plus one line for each failure: 3 + 21 =
  // 24.
  EXPECT_EQ(std::count(done.begin(), done.end(), '\n'), 3 + 21) << done;
#ifndef _WIN32
  // Q: was never mapped, so its folder fails with a hint on how to map it, and the run is counted
  // as partly failed.
  EXPECT_EQ(Run({List("q.txt", "Q:\\x\n")}), kExitSomeFailed);
  EXPECT_NE(out_.str().find("(drive Q: is not mapped to a folder; map it with --drive Q=DIR)"),
            std::string::npos);
#endif

  // A list whose first line is not a full path is a wrong format. Nothing goes to standard output,
  // even for the good list given before it.
  EXPECT_EQ(Run({"--drive", Drive(), good, wrong}), kExitWrongFormat);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("It should not look like: \nnewfolder1"), std::string::npos);
  EXPECT_NE(err_.str().find("Would you like to see the help file? [No]"), std::string::npos);
  EXPECT_NE(err_.str().find("dirloom-cli: " + wrong +
                            ": not a folder list: its first line is \"newfolder1\"\n"),
            std::string::npos);
}

// Standard input that cannot be read, as a closed one.
class ClosedInput : public std::streambuf {
  // Throws on the first read, as reading from a closed descriptor would, to bring out the "cannot
  // read" message for "-".
  int_type underflow() override {
    throw std::ios_base::failure("read", std::make_error_code(std::errc::bad_file_descriptor));
  }
};

// Each error is one line in the program's own voice, and makes the exit status 1.
TEST_F(CliTest, ErrorLinesNameWhatFailedAndWhy) {
  struct Case {
    std::string file;
    std::string says;
    bool as_user = false;  // only permissions that bind the user can cause it
  };
  const std::string tree = Native("tree");
  lists_.Write("tree/a.txt", "C:\\made\n");
  const std::vector<Case> cases = {
      {Native("gone.txt"), Native("gone.txt") + ": cannot open: "},
      {"-", "standard input: cannot read: " +
                std::make_error_code(std::errc::bad_file_descriptor).message()},
#ifndef _WIN32
      {List("p.txt", "C:\\x\n"), Native("p.txt") + ": cannot open: Permission denied", true},
      {tree, Native("tree/locked") + ": cannot list the folder: Permission denied", true},
#endif
  };
  lists_.MakeFolder("tree/locked");
#ifndef _WIN32
  // Mode 0 denies a non-root user both reading p.txt and listing tree/locked.
  ASSERT_EQ(chmod((lists_ / "p.txt").c_str(), 0), 0);
  ASSERT_EQ(chmod((lists_ / "tree/locked").c_str(), 0), 0);
#endif
  ClosedInput closed;
  std::istream input(&closed);
  for (const Case& c : cases) {
    // Root is not bound by mode 0, so these cases are skipped when the test runs as root.
    if (c.as_user && testing::RunningAsRoot()) continue;
    out_.str({});
    err_.str({});
    CliConsole console;
    console.input = &input;
    // An unreadable list or folder counts as a partly failed run, not as a wrong format.
    EXPECT_EQ(RunCli({"--drive", Drive(), c.file}, fs_, out_, err_, console), kExitSomeFailed);
    std::istringstream lines(err_.str());
    for (std::string line; std::getline(lines, line);) {
      // Every line of standard error begins with the program's own prefix.
      EXPECT_EQ(line.rfind("dirloom-cli: ", 0), 0u) << line;
    }
    EXPECT_NE(err_.str().find("dirloom-cli: " + c.says), std::string::npos) << err_.str();
    // No message may come through as the generic "Application Error" text.
    EXPECT_EQ((out_.str() + err_.str()).find("Application Error"), std::string::npos);
  }
  // The skip comes after the loop, so the cases that need no permissions still run under root.
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every file";
}

// The dry run shows what patterns and outlines stand for, from a file or standard input.
TEST_F(CliTest, ExpandedAndOutlinedListsAreReadAsPlainOnes) {
  // The root S, then a pattern line {A,B}, then T{1..2} indented below it. Each of A and B gets T1
  // and T2, giving seven folders in the order S, S/A, S/A/T1, S/A/T2, S/B, S/B/T1, S/B/T2.
  const std::string outline = "C:\\S\r\n{A,B}\r\n  T{1..2}\r\n";
  const auto native = [this](std::string_view relative) { return ToUtf8(drive_.Native(relative)); };
  std::string folders = native("S") + "\n";
  for (const char* below : {"S/A", "S/A/T1", "S/A/T2", "S/B", "S/B/T1", "S/B/T2"}) {
    folders += native(below) + "\n";
  }
  // Read once from standard input and once from a file; the same text must give the same output
  // both times.
  for (const std::string& file : {std::string("-"), List("o.txt", outline)}) {
    EXPECT_EQ(Run({"--outline", "--expand", "--drive", Drive(), "--dry-run", file}, outline),
              kExitAllFolders);
    EXPECT_EQ(out_.str(), folders);
  }
  // Standard input named twice is accepted, and its one pattern line still creates R1 and R2.
  EXPECT_EQ(Run({"--expand", "--drive", Drive(), "-", "-"}, "C:\\R{1..2}\n"), kExitAllFolders);
  EXPECT_TRUE(IsFolder(drive_ / "R1") && IsFolder(drive_ / "R2"));
  // A table of no bytes is no list.
  EXPECT_EQ(Run({"--columns", "C:\\T", List("e.csv", "")}), kExitWrongFormat);
  EXPECT_NE(err_.str().find("e.csv: not a folder list: the file is empty"), std::string::npos);
}

// A wrongly written list stops the run before anything is made, even the folders of the
// lists before it, and is named with its line.
TEST_F(CliTest, AWronglyWrittenListIsNamedWithItsLine) {
  const std::string good = List("good.txt", "C:\\made\n");
  struct Case {
    std::vector<std::string> options;
    std::string input;
    std::string error;
  };
  // Each error names standard input and the offending line. In the last case, 1,000 × 1,001 =
  // 1,001,000 folders are refused.
  const Case cases[] = {
      {{"--outline"},
       "C:\\S\nA\n  B\n      C\n",
       "line 4: it is indented more than one level below the line above"},
      {{"--outline", "--dry-run"}, "C:\\S\n\tA\n  B\n", "line 3: it is indented with spaces"},
      {{"--expand"},
       "C:\\S\n\nStudent {001..120\n",
       "line 3: the \"{\" at column 9 is never closed"},
      {{"--expand"}, "C:\\S{1..1000}\\{1..1001}\n", "line 1: expands to 1,001,000 folders"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    // The good list comes before the bad one, so these checks also show that nothing from an
    // earlier list was created.
    args.insert(args.end(), {"--drive", Drive(), good, "-"});
    EXPECT_EQ(Run(args, c.input), kExitWrongFormat);
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("dirloom-cli: standard input: " + c.error), std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find("; nothing was created\n"), std::string::npos);
  }
  // A quoted cell may not span lines: row 2 opens a quote and the CRLF falls inside it.
  EXPECT_EQ(Run({"--columns", "C:\\T", "-"}, "a,b\r\n\"c\r\nd\",e\n"), kExitWrongFormat);
  EXPECT_NE(err_.str().find("input: row 2, column 1: the cell holds a line break"),
            std::string::npos);
  EXPECT_EQ(Run({"--outline", List("bad.txt", "C:\\S\n  A\nB\n")}), kExitWrongFormat);
  EXPECT_NE(err_.str().find("bad.txt: line 3: it is indented less than line 2"), std::string::npos);
  // A root that is no full path gets the guidance, as any first line.
  EXPECT_EQ(Run({"--outline", "-"}, "School\n  A\n"), kExitWrongFormat);
  EXPECT_NE(err_.str().find("It should not look like"), std::string::npos);
  // None of the refused runs above created anything on the drive.
  EXPECT_TRUE(std::filesystem::is_empty(drive_.path()));
}

// What people paste: quoted roots, binary files, empty ones, a stray byte. The line that
// says what happened, and nothing made where the list is not one.
TEST_F(CliTest, ListsAsPeopleHaveThemAreToldTruly) {
#ifdef _WIN32
  // Bytes that are not UTF-8 are read in a fallback 8-bit encoding, and which one is used differs
  // by platform.
  const std::string eight_bit = "the system's code page";
#else
  const std::string eight_bit = "Windows-1252";
#endif
  struct Case {
    std::vector<std::string> options;
    std::string input;
    int exit;
    std::string error;  // what standard error says of the file, or nothing
    const char* made;   // a folder of the drive at the end, or none
  };
  // A quoted root and an indented root are accepted. An escape sequence and a NUL are shown
  // escaped in the error. In the last case a bare CR also ends a line, and byte E9 read as 8-bit
  // text becomes é, stored as UTF-8 C3 A9.
  const Case cases[] = {
      {{"--outline"}, "\"C:\\Q\"\r\n  A\r\n", kExitAllFolders, "", "Q/A"},
      {{"--outline"}, "   C:\\I\n\tA\n", kExitAllFolders, "", "I/A"},
      {{}, "", kExitWrongFormat, "not a folder list: the file is empty\n", nullptr},
      {{"--outline"}, "", kExitWrongFormat, "not a folder list: the file is empty\n", nullptr},
      {{},
       std::string("\x1b]0;pwned\x07\0x\n", 12),
       kExitWrongFormat,
       "not a folder list: its first line is \"\\x1b]0;pwned\\x07\\x00x\"\n",
       nullptr},
      {{},
       "C:\\x\rC:\\caf\xe9\r\nC:\\\xe6\x97\xa5\n",
       kExitAllFolders,
       "line 2 is not UTF-8; the file was read as " + eight_bit + "\n",
       "caf\xc3\xa9"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--drive", Drive(), "-"});
    EXPECT_EQ(Run(args, c.input), c.exit) << c.input;
    const std::string said = c.error.empty() ? "" : "dirloom-cli: standard input: " + c.error;
    EXPECT_TRUE(said.empty() ? err_.str().empty() : err_.str().find(said) != std::string::npos)
        << err_.str();
    EXPECT_TRUE(c.made == nullptr || IsFolder(drive_ / c.made)) << c.input;
  }
  // The outline cases must not have made a folder A relative to the working directory.
  EXPECT_FALSE(IsFolder(std::filesystem::current_path() / "A"));
}

// Every option alone and in the pairs that are refused, with its exit status.
TEST_F(CliTest, OptionCombinations) {
  const std::string list = List("l.txt", "C:\\x\n");
  const std::string dir = lists_.path().string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;  // on standard error
  };
  // With --capture no list is read, so every creation option beside it is refused with "--capture
  // takes no FILE", and capture's own options are refused without --capture.
  const Case cases[] = {
      {{}, kExitUsage, "no FILE given"},
      {{"--dry-run"}, kExitUsage, "no FILE given"},
      {{"--frobnicate", "x"}, kExitUsage, "unknown option --frobnicate"},
      {{"-x", "x"}, kExitUsage, "unknown option -x"},
      {{"--drive"}, kExitUsage, "--drive needs a value"},
      {{"--drive", "CC=/tmp", "x"}, kExitUsage, "--drive takes X=DIR"},
      {{"--drive", "C=", "x"}, kExitUsage, "--drive takes X=DIR"},
      {{"--drive", "C=/no/such/folder", "x"}, kExitUsage, "/no/such/folder is not a folder ("},
      {{"--drive", "C=" + List("file", "x"), "x"}, kExitUsage, "is not a folder"},
      {{"--ext"}, kExitUsage, "--ext needs a value"},
      {{"--ext=", "x"}, kExitUsage, "--ext needs an extension"},
      {{"--capture"}, kExitUsage, "--capture needs a value"},
      {{"--capture="}, kExitUsage, "--capture needs a value"},
      {{"--capture", dir, list}, kExitUsage, "--capture takes no FILE"},
      {{"--capture", dir, "--dry-run"}, kExitUsage, "--capture takes no FILE"},
      {{"--capture", dir, "--list-files"}, kExitUsage, "--capture takes no FILE"},
      {{"--capture", dir, "--ext", "txt"}, kExitUsage, "--capture takes no FILE"},
      {{"--capture", dir, "--drive", Drive()}, kExitUsage, "--capture takes no FILE"},
      {{"--capture", dir, "--expand"}, kExitUsage, "--capture takes no FILE"},
      {{"--capture", dir, "--jobs", "2"}, kExitUsage, "--capture takes no FILE"},
      {{"--jobs", "0", list}, kExitUsage, "--jobs needs a number from 1 to 999"},
      {{"--jobs", "x", list}, kExitUsage, "--jobs needs a number from 1 to 999"},
      {{"--as", "C:\\x", list}, kExitUsage, "go with --capture"},
      {{"--output", "o.txt", list}, kExitUsage, "go with --capture"},
      {{"--utf16", list}, kExitUsage, "go with --capture"},
      {{"--all", list}, kExitUsage, "go with --capture"},
      {{"--force", list}, kExitUsage, "go with --capture"},
      {{"--columns", "School", list}, kExitUsage, "--columns School: give the folder the rows"},
      {{"--columns", "C:\\S", "--outline", list}, kExitUsage, "neither --expand nor --outline"},
      {{"--separator", ";", list}, kExitUsage, "go with --columns"},
      {{"--columns", "C:\\S", "--separator", "|", list}, kExitUsage, "takes , ; or tab"},
      {{"--columns", "C:\\S", "--columns-used", "2,0", list}, kExitUsage, "numbers from 1"},
      {{"--capture", dir, "--header"}, kExitUsage, "--capture takes no FILE"},
      {{"--capture", dir, "--separator", ","}, kExitUsage, "--separator goes with --columns"},
      {{"--dry-run", "--drive", Drive(), list}, kExitAllFolders, "Done."},
  };
  for (const Case& c : cases) {
    std::string args;
    // Joins the arguments, so a failing case names itself in the test output.
    for (const std::string& arg : c.args) args += arg + " ";
    EXPECT_EQ(Run(c.args), c.status) << args;
    EXPECT_NE(err_.str().find(c.says), std::string::npos) << args << ": " << err_.str();
  }
  // Neither the refused runs nor the dry run made the list's folder.
  EXPECT_FALSE(IsFolder(drive_ / "x"));
  // A bare "-" is no option: it is standard input.
  EXPECT_EQ(Run({"--drive", Drive(), "-"}, "C:\\from-input\n"), kExitAllFolders);
  EXPECT_TRUE(IsFolder(drive_ / "from-input"));
  // --help and --version exit 0 and write to standard output.
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("Usage: dirloom-cli"), std::string::npos);
  EXPECT_NE(out_.str().find("--list-files"), std::string::npos);
  EXPECT_NE(out_.str().find("--ext EXT"), std::string::npos);
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out_.str().rfind("dirloom-cli ", 0), 0u);
}

TEST_F(CliTest, ListFilesShowsWhatFoldersStandForWithoutReadingAnything) {
  const std::string loose = List("loose.txt", "not a folder list\n");
  lists_.Write("tree/a.txt", "x");
  lists_.Write("tree/~lock.txt", "x");
  lists_.Write("tree/notes.md", "x");
  lists_.Write("tree/sub/b.txt", "x");
  lists_.Write("tree/.hidden/c.txt", "x");
  // Hidden, so it is left out along with the "~"-prefixed file and everything below it.
  testing::Hide(lists_ / "tree/.hidden");
  const std::string tree = Native("tree");
  const std::string missing = Native("missing.txt");

  // Folders as if dropped: every file of the tree, in the order of the arguments.
  // A file that is not there is named on standard error, and the exit says so.
  EXPECT_EQ(Run({"--list-files", loose, tree + "/", missing}), kExitSomeFailed);
  const std::string a = Native("tree/a.txt");
  const std::string md = Native("tree/notes.md");
  const std::string b = Native("tree/sub/b.txt");
  const std::string files = out_.str();
  EXPECT_EQ(files.rfind(loose + "\n", 0), 0u) << files;
  // Within a folder, a.txt and notes.md may come in either order, but the file in sub comes after
  // both.
  EXPECT_TRUE(files == loose + "\n" + a + "\n" + md + "\n" + b + "\n" ||
              files == loose + "\n" + md + "\n" + a + "\n" + b + "\n")
      << files;
  const std::string errors = err_.str();
  EXPECT_EQ(errors.rfind("dirloom-cli: " + missing + ": ", 0), 0u) << errors;
  // The missing file gives exactly one error line.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;

  // With an extension, as "Add All Text File(s) In Folder": letters in any case.
  EXPECT_EQ(Run({"--ext", "TXT", "--list-files", tree}), kExitAllFolders);
  EXPECT_EQ(out_.str(), a + "\n" + b + "\n");
  EXPECT_EQ(Run({"--ext=md", "--list-files", tree}), kExitAllFolders);
  EXPECT_EQ(out_.str(), md + "\n");
}

#ifndef _WIN32  // drive maps are for other systems than Windows
TEST_F(CliTest, AFolderArgumentFeedsTheCreationRun) {
  lists_.Write("lists/one.txt", "C:\\from-one\n");
  lists_.Write("lists/deeper/two.txt", "C:\\from-two\n");
  // A folder argument skips names beginning with "~". Otherwise this file's first line, which is
  // no full path, would stop the run.
  lists_.Write("lists/~two.txt", "newfolder1\n");  // left out, or the run would stop
  EXPECT_EQ(Run({"--drive", Drive(), (lists_ / "lists").string()}), kExitAllFolders);
  EXPECT_EQ(out_.str(), "Done.\n");
  EXPECT_TRUE(IsFolder(drive_ / "from-one"));
  EXPECT_TRUE(IsFolder(drive_ / "from-two"));
}
#endif

#ifndef _WIN32
TEST_F(CliTest, AFolderThatCannotBeListedIsReportedAndTheExitSaysSo) {
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every folder";
  lists_.Write("tree/a.txt", "C:\\made\n");
  lists_.MakeFolder("tree/locked");
  ASSERT_EQ(chmod((lists_ / "tree/locked").c_str(), 0), 0);
  EXPECT_EQ(Run({"--list-files", (lists_ / "tree").string()}), kExitSomeFailed);
  EXPECT_EQ(out_.str(), Native("tree/a.txt") + "\n");
  EXPECT_EQ(err_.str(), "dirloom-cli: " + Native("tree/locked") +
                            ": cannot list the folder: Permission denied\n");
  // A creation run makes what it could read, and its exit says that some was skipped.
  EXPECT_EQ(Run({"--drive", Drive(), (lists_ / "tree").string()}), kExitSomeFailed);
  EXPECT_TRUE(IsFolder(drive_ / "made"));
}
#endif

TEST(ProgressLineTest, AppearsAfterASecondChangesAtMostTenTimesASecondAndIsErased) {
  using std::chrono::milliseconds;
  // A clock the test controls: the lambda returns whatever `now` holds.
  std::chrono::steady_clock::time_point now{};
  std::ostringstream terminal;
  ProgressLine line(terminal, [&now] { return now; });
  struct Step {
    int at_ms;
    size_t done;
    std::string shown;  // what the terminal gets
  };
  // Nothing shows before 1000 ms. At 1099 ms, less than 100 ms after the last draw, the update is
  // withheld. At 1100 ms the 26-character "9 of 200" line gets two spaces to cover the 28
  // characters drawn before.
  const Step steps[] = {
      {0, 0, ""},
      {999, 10, ""},
      {1000, 120, "\rCreating folders: 120 of 200"},
      {1099, 121, ""},
      {1100, 9, "\rCreating folders: 9 of 200  "},  // over the longer line before
      {1300, 200, "\rCreating folders: 200 of 200"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.at_ms);
    now = std::chrono::steady_clock::time_point(milliseconds(step.at_ms));
    const size_t before = terminal.str().size();
    line.Update(step.done, 200);
    EXPECT_EQ(terminal.str().substr(before), step.shown);
  }
  const size_t before = terminal.str().size();
  line.Finish();
  // Finish overwrites the widest line drawn, 28 characters, with spaces and returns the cursor to
  // the line's start.
  EXPECT_EQ(terminal.str().substr(before), "\r" + std::string(28, ' ') + "\r");
  // A line never shown leaves the terminal as it is.
  std::ostringstream untouched;
  // An update before the one-second mark never draws, so Finish has nothing to erase.
  ProgressLine quiet(untouched, [&now] { return now; });
  quiet.Update(1, 2);
  quiet.Finish();
  EXPECT_EQ(untouched.str(), "");
}

TEST_F(CliTest, ProgressIsShownOnlyWhenStandardErrorIsATerminal) {
  const std::string list = List("l.txt", "C:\\a\nC:\\b\nC:\\c\n");
  std::chrono::steady_clock::time_point now{};
  // Each read of this clock moves it forward 700 ms, so the one-second mark passes during a
  // three-folder run.
  CliConsole console{true, [&now] { return now += std::chrono::milliseconds(700); }};
  for (const bool terminal : {false, true}) {
    console.error_is_terminal = terminal;
    out_.str({});
    err_.str({});
    EXPECT_EQ(RunCli({"--drive", Drive(), list}, fs_, out_, err_, console), kExitAllFolders);
    EXPECT_EQ(out_.str(), "Done.\n");
    if (terminal) {
      EXPECT_NE(err_.str().find("\rCreating folders: 2 of 3"), std::string::npos) << err_.str();
      EXPECT_EQ(err_.str().back(), '\r');  // erased before "Done."
    } else {
      EXPECT_EQ(err_.str(), "");
    }
  }
  // A dry run's folders may be on that terminal: no progress line comes between them.
  err_.str({});
  EXPECT_EQ(RunCli({"--dry-run", "--drive", Drive(), list}, fs_, out_, err_, console),
            kExitAllFolders);
  // With --dry-run, nothing but "Done." goes to standard error, even on a terminal.
  EXPECT_EQ(err_.str(), "Done.\n");
}

TEST_F(CliTest, DoubleDashEndsOptions) {
  const std::string list = List("-odd.txt", "C:\\x\n");
  // After "--" a name that begins with "-" is taken as a file, not an option.
  EXPECT_EQ(Run({"--drive", Drive(), "--", list}), kExitAllFolders);
}

}  // namespace
}  // namespace dirloom
