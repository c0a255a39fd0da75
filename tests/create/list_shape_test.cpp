/*
 * Tests ShapeList, which turns a list written as an outline, or with brace patterns, into plain
 * text holding one full path per line. An outline can be indented names, tree program output or
 * Markdown bullets. Judging by the three constants and the cases that use them, a ListShape's
 * first flag turns on pattern expansion and its second turns on outline reading. The first test
 * checks the shaped text. The second checks that each fault leaves the text empty and gives the
 * fault's line and a message. The third checks that an outline whose first line is no full path is
 * marked not_a_list, with that line kept.
 */
#include "create/list_shape.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

// The third field is left empty in every case here.
constexpr ListShape kOutline{false, true, {}};
constexpr ListShape kExpand{true, false, {}};
constexpr ListShape kBoth{true, true, {}};

// Each line below the first is joined to the path of the nearest line above it that has less
// indentation. For example, in "spaces", "    C" under "  B" gives "C:\S\A\B\C", and "  D" goes
// back to B's level to give "C:\S\A\D". Blank lines are dropped in outlines but kept when only
// patterns are expanded. Each output line ends with "\n", CR LF and lone CR included.
TEST(ListShapeTest, ListsBecomeOnePathALine) {
  struct Case {
    const char* name;
    ListShape shape;
    Text text;
    Text expected;
  };
  // Outline cases strip tree branch characters, bullets, checkboxes, Markdown emphasis and link
  // syntax, " -> target" link suffixes, trailing spaces and tree's closing "N directories, M
  // files" line. A line that merely looks like a count, such as "2 directories", is still a
  // folder. With tree -f, each line's full path is cut to its last name. A quoted or indented
  // first line is kept exactly as written.
  const Case cases[] = {
      {"spaces", kOutline, u"C:\\S\nA\n  B\n    C\n  D\nE",
       u"C:\\S\nC:\\S\\A\nC:\\S\\A\\B\nC:\\S\\A\\B\\C\nC:\\S\\A\\D\nC:\\S\\E\n"},
      {"tabs, CR LF, blank lines", kOutline, u"C:\\S\r\n\tA\r\n\t\tB\r\n\r\n   \r\n\tC\r\n",
       u"C:\\S\nC:\\S\\A\nC:\\S\\A\\B\nC:\\S\\C\n"},
      {"tree with no-break spaces", kOutline,
       u"C:\\S\n├── A\n│\u00a0\u00a0 ├── B\n│   └── C\n│\n└── D\n",
       u"C:\\S\nC:\\S\\A\nC:\\S\\A\\B\nC:\\S\\A\\C\nC:\\S\\D\n"},
      {"ASCII tree", kOutline, u"C:\\S\n|-- A\n|   `-- B\n`-- D\n",
       u"C:\\S\nC:\\S\\A\nC:\\S\\A\\B\nC:\\S\\D\n"},
      {"Windows tree", kOutline, u"C:\\S\n+---A\n|   \\---B\n\\---D\n",
       u"C:\\S\nC:\\S\\A\nC:\\S\\A\\B\nC:\\S\\D\n"},
      {"Markdown", kOutline, u"C:\\S\n- A\n  * B\n    + C\n- D  \n",
       u"C:\\S\nC:\\S\\A\nC:\\S\\A\\B\nC:\\S\\A\\B\\C\nC:\\S\\D\n"},
      {"separators and spaces at the ends", kOutline, u"C:\\  \nA/\n  B\n",
       u"C:\\  \nC:\\A\nC:\\A\\B\n"},
      {"a quoted, indented root, lone CRs", kOutline, u"  \"C:\\S\"\rA\r  B\r",
       u"  \"C:\\S\"\n  \"C:\\S\"\\A\n  \"C:\\S\"\\A\\B\n"},
      {"tree's own output: links, its report, odd names", kOutline,
       u"C:\\s\n├── - dash\n├── __init__\n│   └── link -> ../a\n└── 1. x  \n\n3 directories, 2 "
       u"files\n",
       u"C:\\s\nC:\\s\\- dash\nC:\\s\\__init__\nC:\\s\\__init__\\link\nC:\\s\\1. x\n"},
      {"tree -f", kOutline, u"C:\\s\n|-- /s/a\n|   `-- /s/a/b -> /x/y\n`-- /s/c d\n",
       u"C:\\s\nC:\\s\\a\nC:\\s\\a\\b\nC:\\s\\c d\n"},
      {"a report line that is a folder", kOutline, u"C:\\S\nA\n2 directories\n",
       u"C:\\S\nC:\\S\\A\nC:\\S\\2 directories\n"},
      {"Markdown notes", kOutline,
       u"C:\\N\n# **Work** #\n## [Q1](q1.md)\n- [ ] _draft_ report\n  - [x] ~~old~~\n"
       u"1. Intake\n# snake_case_ x\n* __init__\n",
       u"C:\\N\nC:\\N\\Work\nC:\\N\\Work\\Q1\nC:\\N\\Work\\Q1\\draft report\n"
       u"C:\\N\\Work\\Q1\\draft report\\old\nC:\\N\\Work\\Q1\\1. Intake\nC:\\N\\snake_case_ x\n"
       u"C:\\N\\snake_case_ x\\init\n"},
      {"patterns in an outline", kBoth, u"C:\\{S,T}\n{A,B}\n  {1..2}\n",
       u"C:\\S\nC:\\S\\A\nC:\\S\\A\\1\nC:\\S\\A\\2\nC:\\S\\B\nC:\\S\\B\\1\nC:\\S\\B\\2\nC:\\T\nC:"
       u"\\T\\A\nC:\\T\\A\\1\nC:\\T\\A\\2\nC:\\T\\B\nC:\\T\\B\\1\nC:\\T\\B\\2\n"},
      {"patterns, mark, blank lines kept", kExpand, u"\uFEFFC:\\{a,b}\r\n\r\nx{1..2}",
       u"\uFEFFC:\\a\nC:\\b\n\nx1\nx2\n"},
      {"an empty text", kBoth, u"", u""},
  };
  for (const Case& c : cases) {
    const ShapedList shaped = ShapeList(c.text, c.shape);
    // Every case here succeeds, so the error stays empty.
    EXPECT_EQ(shaped.error, "") << c.name;
    EXPECT_EQ(ToUtf8(shaped.text), ToUtf8(c.expected)) << c.name;
  }
}

TEST(ListShapeTest, FaultsAreNamedByLine) {
  struct Case {
    ListShape shape;
    Text text;
    size_t line;
    std::string error;
  };
  const Case cases[] = {
      {kOutline, u"C:\\S\nA\n  B\n      C\n", 4,
       "it is indented more than one level below the line above"},
      {kOutline, u"C:\\S\nA\n\tB\n  C\n", 4, "it is indented with spaces, line 3 with tabs"},
      {kOutline, u"C:\\S\nA\n\t B\n", 3, "its indentation mixes tabs and spaces"},
      {kOutline, u"C:\\S\n  A\nB\n", 3,
       "it is indented less than line 2, the first below the root"},
      {kOutline, u"C:\\S\nA\n    B\n  C\n", 4,
       "its indentation does not line up with the levels above (one level is 4 columns, as on line "
       "3)"},
      {kOutline, u"C:\\S\nA\n  C:\\x\n", 3,
       "\"C:\\x\" is a full path, but below its first line an outline names one folder a line"},
      {kOutline, u"C:\\s\n├── a\n│   └── ../../x\n", 3,
       "\"../../x\" holds a separator (\\ or /), but below its first line an outline names one "
       "folder a line"},
      {kOutline, u"C:\\s\n- a\n  - ..\n", 3, "\"..\" names no new folder below the line above"},
      {kBoth, u"C:\\s\na\n  {x,.}\n", 3, "\".\" names no new folder below the line above"},
      {kBoth, u"C:\\s\n{a,b/c}\n", 2,
       "\"b/c\" holds a separator (\\ or /), but below its first line an outline names one folder "
       "a line"},
      {kOutline, u"C:\\s\n├── a\n│   └── /t/b\n", 3,
       "\"/t/b\" is a full path, but below its first line an outline names one folder a line"},
      {kOutline, u"C:\\s\n├── /s/a\n│   └── /s/b/c\n", 3,
       "\"/s/b/c\" does not go on from the path of the line it is below, as each line of a tree "
       "of full paths (tree -f) does"},
      {kOutline, u"C:\\s\n├── a  [error opening dir]\n", 2,
       "the tree program could not open this folder ([error opening dir]), so what it holds is "
       "missing from the list"},
      {kOutline, u"\x1b[01;34m/s\x1b[0m\n├── a\n", 1,
       "it holds colour codes (\\x1b[...): write the tree without colours (run tree without -C)"},
      {kOutline, u"C:\\S\nA\n\x07B\x1b\n", 3,
       "it holds colour codes (\\x1b[...): write the tree without colours (run tree without -C)"},
      {kBoth, u"C:\\S\nA\n  {B,C\n", 3, "the \"{\" at column 1 is never closed"},
      {kExpand, u"C:\\a\nx}\n", 2, "the \"}\" at column 2 closes no \"{\""},
      {kExpand, u"C:\\a\n{1..999999}\n  \n\nb\n", 5,
       "expands to 1 folder, which with the 1,000,000 before it are more than the 1,000,000 one "
       "list may make"},
      {kBoth, u"C:\\a\nb\n  {0..999999999999999999}{0..99}\n", 3,
       "expands to more than the 1,000,000 folders one list may make"},
      {kExpand, u"C:\\a\n{1..100000}{1..100000}\n", 2,
       "expands to 10,000,000,000 folders, which with the 1 before it are more than the 1,000,000 "
       "one list may make"},
      {kExpand, u"C:\\a\n" + Text(300, u'x') + u"{1..999999}", 2,
       "with it the list's paths, written out, are longer than the 268,435,456 characters one "
       "list may hold"},
      {kBoth, u"C:\\{1..2000000}\n", 1,
       "expands to 2,000,000 folders, more than the 1,000,000 one list may make"},
      {kBoth, u"C:\\S\n{1..1000}\n  {1..1001}\n", 3,
       "expands to 1,001,000 folders, which with the 1,001 before it are more than the 1,000,000 "
       "one list may make"},
  };
  for (const Case& c : cases) {
    const ShapedList shaped = ShapeList(c.text, c.shape);
    EXPECT_EQ(shaped.error_line, c.line) << ToUtf8(c.text);
    EXPECT_EQ(shaped.error, c.error);
    // On any fault, no text is returned, not even the lines shaped before it.
    EXPECT_EQ(shaped.text, u"");
  }
}

// These first lines name no full path. They are plain words, a bullet before a drive path, or a
// pattern with a relative alternative.
TEST(ListShapeTest, AnOutlineWhoseRootIsNoFullPathIsNoList) {
  const Text roots[] = {u"School\r\n  {A", u"empty file", u"- C:\\S\nA", u"{C:\\S,rel}\nA"};
  for (const Text& text : roots) {
    const ShapedList shaped = ShapeList(text, kBoth);
    EXPECT_TRUE(shaped.not_a_list) << ToUtf8(text);
    // When the text has no line break, find_first_of returns npos and the whole text is the first
    // line, as with "empty file".
    EXPECT_EQ(shaped.first_line, text.substr(0, text.find_first_of(u"\r\n")));
    EXPECT_EQ(shaped.text, u"");
  }
}

}  // namespace
}  // namespace dirloom
