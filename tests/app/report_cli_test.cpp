/*
 * Runs each kind of command with --report json against temporary drive and lists folders, and
 * compares the parsed report with an expected document. The expected texts use @D and @L
 * placeholders, which `expected` turns into this system's native paths, JSON-escaped, before
 * prepending the version field and parsing. The comparison is therefore between JSON values, not
 * text. Each report is also saved to a reports folder, and off Windows a Python script checks them
 * all against the schema.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/cli/cli.h"
#include "platform/native_file_system.h"
#include "support/temp_dir.h"
#include "support/tree.h"

namespace dirloom {
namespace {

using testing::IsFolder;
using testing::TempDir;

// The JSON report of each kind of command, as a table: what is run, the document it must
// write (@D/... and @L/... stand for paths in the drive and the lists folders), and every
// report written is checked against the schema of docs/.
TEST(ReportCliTest, EachCommandWritesItsDocument) {
  TempDir drive;
  TempDir lists;
  TempDir reports;
  NativeFileSystem fs;
  drive.Write("file", "x");
  drive.MakeFolder("there");
  lists.Write("l.txt", "C:\\a\\b\r\n\r\nC:\\file\\x\r\nC:\\there\r\n");
  // A first line that is not a path stops the run with exit status 2 before anything is listed.
  lists.Write("wrong.txt", "newfolder1\n");
  lists.Write("o.txt", "C:\\S\n  A\n    B\n        C\n");
  // Under --expand, {1..2} gives file\1 and file\2, both blocked by the file. The third listed
  // path is C:\new from standard input.
  lists.Write("e.txt", "C:\\file\\{1..2}\n");
  // Maps drive letter C to the temporary drive folder.
  const std::string d = "C=" + drive.path().string();
  const auto list = [&lists](const char* name) { return ToUtf8(lists.Native(name)); };
  struct Case {
    std::vector<std::string> args;
    const char* document;
    const char* made;  // a folder of the drive at the end, or none
  };
  // Every document begins with the version field, so it is added once here rather than in each
  // row.
  const std::string run_head = R"({"version":")" DIRLOOM_VERSION R"(",)";
  const Case cases[] = {
      {{"--report-created", "--drive", d, list("l.txt"), list("none.txt")},
       R"("dry_run":false,"created":["@D/a","@D/a/b"],
          "counts":{"listed":3,"created":2,"already_there":1,"failed":1},
          "failures":[{"path":"@D/file/x","file":"@L/l.txt",
                       "reason":"a file is in the way: @D/file","line":3}],
          "lists_without_paths":[{"file":"@L/none.txt","line":null,
                                  "reason":"cannot open: @NOT_FOUND"}],
          "errors":[],"stopped":false,"exit_status":1})",
       "a/b"},
      {{"--dry-run", "--expand", "--report-created", "--drive", d, list("e.txt"), "-"},
       R"("dry_run":true,"created":["@D/new"],
          "counts":{"listed":3,"created":1,"already_there":0,"failed":2},
          "failures":[{"path":"@D/file/1","file":"@L/e.txt","line":null,
                       "reason":"a file is in the way: @D/file"},
                      {"path":"@D/file/2","file":"@L/e.txt","line":null,
                       "reason":"a file is in the way: @D/file"}],
          "lists_without_paths":[],"errors":[],"stopped":false,"exit_status":1})",
       nullptr},
      {{"--drive", d, list("l.txt"), list("wrong.txt")},
       R"("dry_run":false,"counts":{"listed":0,"created":0,"already_there":0,"failed":0},
          "failures":[],"lists_without_paths":[{"file":"@L/wrong.txt","line":1,
            "reason":"not a folder list: its first line is \"newfolder1\""}],
          "errors":[],"stopped":true,"exit_status":2})",
       nullptr},
      {{"--outline", "--drive", d, list("o.txt")},
       R"("dry_run":false,"counts":{"listed":0,"created":0,"already_there":0,"failed":0},
          "failures":[],"lists_without_paths":[{"file":"@L/o.txt","line":4,
            "reason":"it is indented more than one level below the line above"}],
          "errors":[],"stopped":true,"exit_status":2})",
       nullptr},
      {{"--list-files", list("l.txt"), list("none.txt")},
       R"("files":["@L/l.txt"],
          "errors":[{"path":"@L/none.txt","reason":"@NOT_FOUND"}],
          "exit_status":1})",
       nullptr},
      {{"--capture", drive.path().string(), "--output", list("cap.txt")},
       R"("folder":"@D","output":"@L/cap.txt","folders":4,"left_out":[],"exit_status":0})",
       nullptr},
#ifndef _WIN32
      // A name that is no UTF-8 keeps its bytes, escaped, and says so.
      {{"--drive", d, list("l.txt"), list("l.txt") + "\\\xff"},
       R"("dry_run":false,"counts":{"listed":3,"created":0,"already_there":2,"failed":1},
          "failures":[{"path":"@D/file/x","file":"@L/l.txt",
                       "reason":"a file is in the way: @D/file","line":3}],
          "lists_without_paths":[{"file":"@L/l.txt\\\\\\xFF","line":null,"escaped":true,
                                  "reason":"cannot open: @NOT_FOUND"}],
          "errors":[],"stopped":false,"exit_status":1})",
       nullptr},
#endif
  };
  // The document with its folders' paths as this system writes them.
  const auto expected = [&](const char* text) {
    std::string out;
    // Group 1 picks the folder; group 2 is the slash-led path after it, which is empty for the
    // folder itself.
    const std::regex place("@([DL])((/[a-z.0-9]+)*)");
    std::cregex_iterator it(text, text + strlen(text), place), end;
    const char* rest = text;
    for (; it != end; ++it) {
      out.append(rest, text + it->position());
      const TempDir& dir = (*it)[1] == "D" ? drive : lists;
      const std::string native =
          ToUtf8(testing::NativeIn(dir, (*it)[2].str().substr((*it)[2].length() > 0 ? 1 : 0)));
      // Dumping the path as a JSON string and cutting off its quotes escapes backslashes as the
      // report does, so C:\a becomes C:\\a.
      const std::string quoted = nlohmann::json(native).dump();
      out += quoted.substr(1, quoted.size() - 2);
      rest = text + it->position() + it->length();
    }
    // The system's own words for a missing file.
    out.append(rest);
    // The message for a missing file comes from the file system itself, so it is fetched rather
    // than written into the table.
    const std::string not_found = fs.StatError(lists.Native("none.txt"));
    for (size_t at; (at = out.find("@NOT_FOUND")) != std::string::npos;) {
      // 10 is the length of "@NOT_FOUND".
      out.replace(at, 10, not_found);
    }
    return nlohmann::json::parse(run_head + out);
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    std::ostringstream out;
    std::ostringstream err;
    // Read only by cases that pass "-" as a list, which gives them C:\new.
    std::istringstream input("C:\\new\n");
    CliConsole console;
    console.input = &input;
    std::vector<std::string> args = {"--report", "json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const int status = RunCli(args, fs, out, err, console);
    nlohmann::json document;
    ASSERT_NO_THROW(document = nlohmann::json::parse(out.str())) << out.str();
    EXPECT_EQ(document, expected(c.document)) << out.str();
    // The report's exit_status must match what RunCli returns.
    EXPECT_EQ(document["exit_status"], status);
    EXPECT_TRUE(c.made == nullptr || IsFolder(drive / c.made)) << c.made;
    std::ofstream(reports / ("report-" + std::to_string(++number) + ".json")) << out.str();
  }
  // The dry run reported @D/new as created but must not have made it.
  EXPECT_FALSE(IsFolder(drive / "new"));
#ifndef _WIN32
  const std::string check = std::string("python3 ") + DIRLOOM_SOURCE_DIR +
                            "/tools/check_reports.py " + reports.path().string();
  // The schema check needs python3, so it runs only off Windows.
  EXPECT_EQ(std::system(check.c_str()), 0) << check;
#endif
}

}  // namespace
}  // namespace dirloom
