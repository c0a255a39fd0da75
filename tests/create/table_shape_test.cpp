/*
 * Tests ShapeList, which turns a table's rows into list text: the root on the first line, then one
 * path per row below the root, each cell naming one folder. A blank leading cell repeats the
 * folder above it, and the first empty cell after that ends the row's path. Faults come back with
 * the text line, the row, the column and the reason, and with an empty text. A root that is not a
 * full path sets not_a_list instead. On non-Windows systems, random sheets written by a Python
 * script are run through RunCli's dry run and must name exactly the script's folders.
 */
#include <gtest/gtest.h>

#include "create/list_shape.h"

#ifndef _WIN32
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/cli/cli.h"
#include "platform/native_file_system.h"
#include "support/temp_dir.h"
#endif

namespace dirloom {
namespace {

// Builds a table shape rooted at C:\R. A separator of 0 leaves the choice to the text, and columns
// are 1-based in the order they should nest.
ListShape Table(char16_t separator = 0, bool header = false, std::vector<size_t> columns = {}) {
  return ListShape{false, false, TableShape{u"C:\\R", separator, header, std::move(columns)}};
}

TEST(TableShapeTest, RowsBecomePathsBelowTheRoot) {
  struct Case {
    const char* name;
    ListShape shape;
    Text text;
    Text expected;  // below "C:\R\n", each path's "C:\R\" left out
  };
  // In "a,,c", the empty second cell ends the path, so c is never reached. Rows whose cells are
  // all blank, such as ",  ,", add nothing. In the header case, columns {3, 1} take Grade and then
  // Pupil.
  const Case cases[] = {
      {"blank cells repeat the row above", Table(),
       u"Grade 7,7A,Ann\n,,Ben\n,7B,Cara\nGrade 8,8A,\n,,Dan",
       u"Grade 7\\7A\\Ann\nGrade 7\\7A\\Ben\nGrade 7\\7B\\Cara\nGrade 8\\8A\nGrade 8\\8A\\Dan\n"},
      {"an empty cell ends the path; empty rows skipped", Table(), u"a,,c\r\n,  ,\r\n\r\n  \r,b,\n",
       u"a\na\\b\n"},
      {"quotes, trimmed cells", Table(), u"\" x, \"\"y\"\" \",b\"c\", \"z\"q \n\"\",w",
       u"x, y\\bc\\zq\nx, y\\w\n"},
      {"header, chosen columns in their order", Table(0, true, {3, 1}),
       u"Pupil,Class,Grade\nAnn,7A,Grade 7\nBen,,\n", u"Grade 7\\Ann\nGrade 7\\Ben\n"},
      {"the separator as often in each row", Table(), u"a,b,c;d\nx,y;z\n", u"a,b,c\\d\nx,y\\z\n"},
      {"separators in quotes not counted", Table(), u"\"x;y;z\",w\n", u"x;y;z\\w\n"},
      {"tabs", Table(), u"a\tb,c\n", u"a\\b,c\n"},
      {"no separator: one column", Table(), u"a b\n", u"a b\n"},
      {"separator given", Table(u';'), u"a,b,c;d\n", u"a,b,c\\d\n"},
      {"a line break in a cell not taken", Table(0, false, {1}), u"a,\"x\r\ny\"\nb,c\n", u"a\nb\n"},
      {"a formula in a header", Table(0, true), u"=A1,b\nc,d\n", u"c\\d\n"},
      {"no rows", Table(), u"\uFEFF", u""},
  };
  for (const Case& c : cases) {
    const ShapedList shaped = ShapeList(c.text, c.shape);
    EXPECT_EQ(shaped.error, "") << c.name;
    Text expected = u"C:\\R\n";
    // Every expected string ends in a line feed, so find always lands inside the string, and each
    // line gets the "C:\R\" prefix.
    for (size_t at = 0; at < c.expected.size();) {
      const size_t end = c.expected.find(u'\n', at) + 1;
      expected += u"C:\\R\\" + c.expected.substr(at, end - at);
      at = end;
    }
    EXPECT_EQ(ToUtf8(shaped.text), ToUtf8(expected)) << c.name;
  }
  // Tab-separated Unicode Text: a name may hold more commas than a row has tabs.
  EXPECT_EQ(ShapeList(u"a,b,c\td\n", Table(), 10, true).text, u"C:\\R\nC:\\R\\a,b,c\\d\n");
  // The root is cleaned of its spaces and quotes to "C:\", and a row's path joins to it without a
  // doubled backslash.
  const ListShape drive{false, false, TableShape{u" \"C:\\\" ", 0, false, {}}};
  EXPECT_EQ(ShapeList(u"a", drive).text, u"C:\\\nC:\\a\n");
}

TEST(TableShapeTest, FaultsNameTheirRowAndColumn) {
  struct Case {
    Text text;
    size_t line;
    std::string error;
    ListShape shape = Table();
  };
  const Case cases[] = {
      {u"a,b\nc,d/e\n", 2,
       "row 2, column 2: \"d/e\" holds a separator (\\ or /), but a cell of a table names one "
       "folder"},
      {u"a\n\\x\n", 2,
       "row 2, column 1: \"\\x\" is a full path, but a cell of a table names one folder"},
      {u"a,'..'\n", 1, "row 1, column 2: \"..\" names no new folder"},
      {u"a,b,\" =SUM(A1) \"\n", 1,
       "row 1, column 3: the cell \"=SUM(A1)\" is a formula: save the sheet with the values of its "
       "cells"},
      {u"a\r\nb,\"c\r\nd\"\r\ne,f", 2,
       "row 2, column 2: the cell holds a line break, which no folder name may hold"},
      {u"a,\"x\r\ny\",b\n\"c\nd\",e", 3,
       "row 2, column 1: the cell holds a line break, which no folder name may hold",
       Table(0, false, {1})},
      {u"a\nb,\"c,\"\"d\n", 2, "row 2, column 2: the quote that opens this cell is never closed"},
      {u"a,?<>\n", 1,
       "row 1, column 2: the cell holds nothing but characters that are removed from paths (? < "
       "> ' \")"},
      {u"h\n,b\n", 2,
       "row 2, column 1: the cell is empty, and there is no folder above it for it to repeat",
       Table(0, true)},
      {u"a,b\n,,,c\n", 2,
       "row 2, column 3: the cell is empty, and there is no folder above it for it to repeat"},
      {u"a\nb\n\nc\nd\n", 5,
       "row 5, column 1: with it the table names more than the 4 folders one list may make"},
  };
  for (const Case& c : cases) {
    // The cap of 4 is what triggers the last case's fault.
    const ShapedList shaped = ShapeList(c.text, c.shape, 4);
    EXPECT_EQ(shaped.error_line, c.line) << ToUtf8(c.text);
    EXPECT_EQ(shaped.error, c.error);
    EXPECT_EQ(shaped.text, u"");
  }
  // A root without a drive or leading separator cannot be a list's first line; first_line reports
  // it as given.
  const ListShape relative{false, false, TableShape{u"School", 0, false, {}}};
  const ShapedList no_list = ShapeList(u"a,b", relative);
  EXPECT_TRUE(no_list.not_a_list);
  EXPECT_EQ(no_list.first_line, u"School");
}

#ifndef _WIN32
// Random sheets written by Python's csv module, the reference for quoting, as a
// spreadsheet saves them: comma CSV, semicolon CSV with every cell quoted, and tab-separated
// UTF-16 Unicode Text. A blank cell at the start of a row repeats the one above, as merged
// cells export. Each makes exactly the folders of its rows.
constexpr char kSheetWriter[] = R"(
import csv, random, sys
seed, rows, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(seed)
odd = [",", ";", "\t", "\"", " ", "é", "日", "😀", "'s", "=", "-", "{a,b}", "a.b"]
def name():
    word = "".join(rng.choice("abcxyz") for _ in range(rng.randint(1, 4)))
    return word + "".join(rng.choice(odd) + rng.choice("kmn") for _ in range(rng.randint(0, 3)))
pools = [[name() for _ in range(n)] for n in (4, 30)]
sheet, folders, above = [], set(), []
for _ in range(rows):
    depth = rng.randint(1, 3)
    path = [rng.choice(pools[k]) if k < 2 else name() for k in range(depth)]
    cells = list(path) + [""] * (3 - depth)
    for k in range(depth - 1):
        if k < len(above) and above[k] == path[k] and rng.random() < 0.7:
            cells[k] = ""
        else:
            break
    sheet.append(cells)
    above = path
    for k in range(depth):
        folders.add("/".join(p.replace("\"", "").replace("'", "") for p in path[: k + 1]))
with open(out + "/comma.csv", "w", newline="", encoding="utf-8-sig") as f:
    csv.writer(f).writerows(sheet)
with open(out + "/semicolon.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f, delimiter=";", quoting=csv.QUOTE_ALL).writerows(sheet)
with open(out + "/unicode.txt", "w", newline="", encoding="utf-16") as f:
    csv.writer(f, dialect="excel-tab").writerows(sheet)
with open(out + "/folders.txt", "w", encoding="utf-8") as f:
    f.write("".join(p + "\n" for p in sorted(folders)))
)";

TEST(TableShapeTest, SheetsWrittenByPythonMakeExactlyTheirFolders) {
  if (system("python3 -c 'import csv' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  testing::TempDir dir;
  std::ofstream(dir.path() / "writer.py") << kSheetWriter;
  // The row count also serves as the script's seed, so each size gives the same sheet on every
  // run.
  for (const int rows : {1000, 3, 40, 200}) {
    const std::string out = dir.path().string();
    const std::string command = "python3 " + out + "/writer.py " + std::to_string(rows) + " " +
                                std::to_string(rows) + " " + out;
    ASSERT_EQ(system(command.c_str()), 0);
    std::set<std::string> expected;
    std::ifstream listed(dir.path() / "folders.txt");
    for (std::string line; std::getline(listed, line);) expected.insert(line);
    // The same sheet is written as comma CSV with a UTF-8 mark, as all-quoted semicolon CSV, and
    // as UTF-16 tab-separated text. Each must give the same folder set.
    for (const char* file : {"comma.csv", "semicolon.csv", "unicode.txt"}) {
      const std::string root = out + "/made";
      NativeFileSystem fs;
      std::ostringstream made, err;
      // The dry run prints each folder it would make, one per line, and must report that every
      // folder could be made.
      ASSERT_EQ(RunCli({"--dry-run", "--columns", root, out + "/" + file}, fs, made, err),
                kExitAllFolders)
          << file << ": " << err.str();
      std::set<std::string> folders;
      std::istringstream lines(made.str());
      for (std::string line; std::getline(lines, line);) {
        // The root line is skipped, and the root plus one separator is cut from each other line.
        // The script's expected names lack quotes and apostrophes, the same characters that
        // cleaning removes.
        if (line != root) folders.insert(line.substr(root.size() + 1));
      }
      EXPECT_EQ(folders, expected) << file << ", " << rows << " rows";
    }
  }
}
#endif

}  // namespace
}  // namespace dirloom
