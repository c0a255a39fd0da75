// The Windows adapter on the real Win32 API (under Wine when cross-built).
#include "platform/windows/windows_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/failure.h"
#include "platform/windows/system_message.h"
#include "platform/windows/wide_path.h"
#include "support/listing.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

using testing::ListedNames;
using testing::TempDir;

// Copies each UTF-16 unit into one wchar_t. With Windows' 16-bit wchar_t, surrogate pairs pass
// through whole.
std::wstring Wide(const Text& text) { return std::wstring(text.begin(), text.end()); }

void SetAttributes(const Text& path, DWORD attributes) {
  // An assertion failing here only returns from this helper; the calling test keeps running.
  ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), attributes)) << ToUtf8(path);
}

class WindowsFileSystemTest : public ::testing::Test {
 protected:
  // The closing backslash lets a pattern be appended directly. An empty pattern then leaves the
  // folder's path with its separator.
  Text Folder() const { return dir_.Native() + u'\\'; }

  WindowsFileSystem fs_;
  TempDir dir_;
};

TEST_F(WindowsFileSystemTest, StatGivesTheSystemsAttributesAndSize) {
  const Text file = dir_.Write("five.txt", "12345");
  const Text hidden = dir_.Write("hidden.txt", "x");
  const Text system = dir_.Write("system.txt", "x");
  SetAttributes(hidden, FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(system, FILE_ATTRIBUTE_SYSTEM);

  const auto stat = fs_.Stat(file);
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->size, 5);
  EXPECT_FALSE(stat->attributes & kAttrDirectory);
  // Masking both bits shows that each file carries only the bit set on it.
  EXPECT_EQ(fs_.Stat(hidden)->attributes & (kAttrHidden | kAttrSystem), kAttrHidden);
  EXPECT_EQ(fs_.Stat(system)->attributes & (kAttrHidden | kAttrSystem), kAttrSystem);
  EXPECT_TRUE(fs_.Stat(dir_.Native())->attributes & kAttrDirectory);
  // A drive root reports the directory bit.
  EXPECT_TRUE(fs_.Stat(u"C:\\")->attributes & kAttrDirectory);
  // A failed query is no entry at all, never "every bit set".
  EXPECT_FALSE(fs_.Stat(dir_.Native("missing")));
  EXPECT_FALSE(fs_.Stat(dir_.Native("missing\\deeper")));
  EXPECT_FALSE(fs_.Stat(dir_.Native("bad|name")));
  EXPECT_FALSE(fs_.Stat(Text()));
  // Cut at the NUL, this path would name "x".
  EXPECT_FALSE(fs_.Stat(dir_.Native("x") + Text(1, u'\0') + u"y"));
}

TEST_F(WindowsFileSystemTest, ListingMasksAddHiddenSystemAndFolders) {
  dir_.Write("a.txt", "x");
  dir_.Write("B.TXT", "x");
  SetAttributes(dir_.Write("hidden.txt", "x"), FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(dir_.Write("system.txt", "x"), FILE_ATTRIBUTE_SYSTEM);
  dir_.MakeFolder("sub.txt");
  SetAttributes(dir_.MakeFolder("secret"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY);

  struct Case {
    const char16_t* pattern;
    uint32_t mask;
    std::vector<Text> expected;
  };
  // The mask widens the default of plain visible files: kListHidden adds hidden ones, kListSystem
  // system ones, kListFolders folders. Names match without regard to case and come back in
  // case-blind order. "?.txt" takes only one-character stems.
  const Case cases[] = {
      {u"*.txt", 0, {u"a.txt", u"B.TXT"}},
      {u"*.TXT", kListHidden, {u"a.txt", u"B.TXT", u"hidden.txt"}},
      {u"*.txt", kListSystem, {u"a.txt", u"B.TXT", u"system.txt"}},
      {u"*.txt", kListHidden | kListSystem, {u"a.txt", u"B.TXT", u"hidden.txt", u"system.txt"}},
      {u"*.txt", kListFolders, {u"a.txt", u"B.TXT", u"sub.txt"}},
      // A hidden folder needs the hidden bit as well as the folder bit.
      {u"*", kListFolders, {u"a.txt", u"B.TXT", u"sub.txt"}},
      {u"*",
       kListFolders | kListHidden,
       {u"a.txt", u"B.TXT", u"hidden.txt", u"secret", u"sub.txt"}},
      {u"?.txt", 0, {u"a.txt", u"B.TXT"}},
      {u"", kListFolders, {u"a.txt", u"B.TXT", u"sub.txt"}},  // the folder with its separator
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListedNames(fs_, Folder() + c.pattern, c.mask), c.expected) << ToUtf8(c.pattern);
  }
}

TEST_F(WindowsFileSystemTest, ListingNeverGivesDotEntriesAndTellsKinds) {
  dir_.MakeFolder("inner");
  dir_.Write("file", "x");
  std::vector<std::pair<Text, uint32_t>> seen;
  // Even with every mask bit set, "." and ".." never appear.
  auto listing = fs_.List(Folder() + u"*.*", kListFolders | kListHidden | kListSystem);
  while (auto entry = listing->Next()) seen.emplace_back(entry->name, entry->attributes);
  // Exactly the two real entries, the file before the folder, each with its kind's bit.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, u"file");
  EXPECT_FALSE(seen[0].second & kAttrDirectory);
  EXPECT_EQ(seen[1].first, u"inner");
  EXPECT_TRUE(seen[1].second & kAttrDirectory);
  // Asking again after the end keeps returning nothing.
  EXPECT_FALSE(listing->Next());  // stays done
}

TEST_F(WindowsFileSystemTest, ListingWithoutWildcardOrFolderNamesOneOrNothing) {
  dir_.MakeFolder("Folder");
  SetAttributes(dir_.MakeFolder("hid"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY);
  // A path with no wildcard names the entry itself, matched without regard to case and reported in
  // its stored case. It is still filtered by the mask: a folder needs kListFolders and a hidden
  // folder kListHidden too.
  EXPECT_EQ(ListedNames(fs_, dir_.Native("folder"), kListFolders), std::vector<Text>{u"Folder"});
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("Folder"), 0).empty());
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("hid"), kListFolders).empty());
  // A missing name, a missing parent with a pattern or a separator, an absent drive and an empty
  // path all list nothing rather than raising.
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("missing"), kListFolders).empty());
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("missing\\*.*"), kListFolders).empty());
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("missing\\"), kListFolders).empty());
  EXPECT_TRUE(ListedNames(fs_, u"Q:\\*.*", kListFolders).empty());  // no such drive
  EXPECT_TRUE(ListedNames(fs_, Text(), kListFolders).empty());
}

TEST_F(WindowsFileSystemTest, LinksCarryTheReparseMarkAndTheirTargetsKindAndLength) {
  const Text real = dir_.MakeFolder("real");
  const Text file = dir_.Write("real/five.txt", "12345");
  const Text link = dir_.Native("link");
  const Text file_link = dir_.Native("five-link.txt");
  constexpr DWORD kUnprivileged = 0x2;  // allowed in developer mode
  const bool made =
      CreateSymbolicLinkW(Wide(link).c_str(), Wide(real).c_str(),
                          SYMBOLIC_LINK_FLAG_DIRECTORY | kUnprivileged) &&
      CreateSymbolicLinkW(Wide(file_link).c_str(), Wide(file).c_str(), kUnprivileged) &&
      GetFileAttributesW(Wide(link).c_str()) != INVALID_FILE_ATTRIBUTES &&
      GetFileAttributesW(Wide(file_link).c_str()) != INVALID_FILE_ATTRIBUTES;
  // Skipped, not failed, when any creation or follow-up attribute query fails.
  if (!made) GTEST_SKIP() << "this system does not let the test make symbolic links";

  // A folder link keeps the directory bit beside the reparse bit.
  EXPECT_EQ(fs_.Stat(link)->attributes & (kAttrReparsePoint | kAttrDirectory),
            kAttrReparsePoint | kAttrDirectory);
  const auto file_stat = fs_.Stat(file_link);
  EXPECT_TRUE(file_stat->attributes & kAttrReparsePoint);
  EXPECT_EQ(file_stat->size, 5);  // the target's length, not the link's
  // A path with no wildcard names the link itself, not the entries of its target.
  auto listing = fs_.List(link, kListFolders);
  const auto entry = listing->Next();
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->attributes & kAttrReparsePoint);  // so scans do not enter it
}

TEST_F(WindowsFileSystemTest, ListingsInProgressDoNotDisturbEachOther) {
  for (const char* name : {"one/a", "one/b", "one/c", "two/x", "two/y"}) dir_.Write(name, "x");
  auto one = fs_.List(dir_.Native("one\\*"), 0);
  auto two = fs_.List(dir_.Native("two\\*"), 0);
  std::vector<Text> from_one, from_two;
  // Each round advances both listings. "two" runs out after two rounds while "one" goes on, so
  // each listing must keep its own position.
  while (true) {
    auto a = one->Next();
    auto b = two->Next();
    if (!a && !b) break;
    if (a) from_one.push_back(a->name);
    if (b) from_two.push_back(b->name);
  }
  EXPECT_EQ(from_one, (std::vector<Text>{u"a", u"b", u"c"}));
  EXPECT_EQ(from_two, (std::vector<Text>{u"x", u"y"}));
}

TEST_F(WindowsFileSystemTest, CreateFolderGivesTheSystemsKindsAndWords) {
  dir_.Write("file", "x");
  EXPECT_EQ(fs_.CreateFolder(dir_.Native("new")).status, CreateStatus::kCreated);
  EXPECT_TRUE(testing::IsFolder(dir_ / "new"));
  const CreateOutcome again = fs_.CreateFolder(dir_.Native("new"));
  EXPECT_EQ(again.status, CreateStatus::kAlreadyExists);
  // An existing folder gets the program's kFileInTheWay reason, not the system's text.
  EXPECT_EQ(again.reason, kFileInTheWay);
  const CreateOutcome missing = fs_.CreateFolder(dir_.Native("a\\b"));
  EXPECT_EQ(missing.status, CreateStatus::kPathNotFound);
  // Other refusals carry the system's message for the error.
  EXPECT_EQ(missing.reason, SystemMessageUtf8(ERROR_PATH_NOT_FOUND));
  // A file standing where a parent folder should be is reported like a missing path.
  EXPECT_EQ(fs_.CreateFolder(dir_.Native("file\\sub")).status, CreateStatus::kPathNotFound);
  const CreateOutcome invalid = fs_.CreateFolder(dir_.Native("bad|name"));
  EXPECT_EQ(invalid.status, CreateStatus::kFailed);
  // Refused before the system is asked, with a reason that names what is wrong.
  EXPECT_EQ(invalid.reason,
            "the name \"bad|name\" holds \"|\", which Windows does not allow in names");
  // An embedded NUL fails, and the check below shows nothing was made under the cut name "x".
  EXPECT_EQ(fs_.CreateFolder(dir_.Native("x") + Text(1, u'\0') + u"y").status,
            CreateStatus::kFailed);
  EXPECT_FALSE(testing::IsFolder(dir_ / "x"));
}

// Some device names are "created" without any folder appearing; what the system does
// differs between versions and Wine, but a creation reported as done leaves a folder.
TEST_F(WindowsFileSystemTest, CreationReportedAsDoneLeavesAFolder) {
  // Each name either fails with a non-empty reason or, once reported created, must exist as a
  // folder by a direct system query.
  for (const char* name : {"nul.txt", "NUL", "con", "COM1", "lpt1.log", "fine"}) {
    const Text path = dir_.Native(name);
    const CreateOutcome outcome = fs_.CreateFolder(path);
    if (outcome.status != CreateStatus::kCreated) {
      EXPECT_FALSE(outcome.reason.empty()) << name;
      continue;
    }
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.c_str()));
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << name;
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY) << name;
  }
  EXPECT_EQ(fs_.Stat(dir_.Native("fine"))->attributes & kAttrDirectory, kAttrDirectory);
}

TEST_F(WindowsFileSystemTest, SystemMessagesAreTrimmedText) {
  const Text message = SystemMessage(ERROR_PATH_NOT_FOUND);
  ASSERT_FALSE(message.empty());
  EXPECT_NE(message.back(), u'\n');
  EXPECT_NE(message.back(), u'.');
  // A code with no system text falls back to "error" and the decimal code: 0x7FFFFFFF gives
  // 2147483647.
  EXPECT_EQ(SystemMessage(0x7FFFFFFF), u"error 2147483647");  // no text for it
}

TEST_F(WindowsFileSystemTest, NamesOutsideAsciiSurviveEveryCall) {
  // Holds non-ASCII characters from the Basic Multilingual Plane and one character stored as a
  // surrogate pair.
  const Text folder = dir_.Native() + u"\\Caf\u00e9 \u65e5\u672c \U0001F4C1";
  EXPECT_EQ(fs_.CreateFolder(folder).status, CreateStatus::kCreated);
  EXPECT_TRUE(fs_.Stat(folder)->attributes & kAttrDirectory);
  EXPECT_EQ(ListedNames(fs_, Folder() + u"*", kListFolders),
            std::vector<Text>{u"Caf\u00e9 \u65e5\u672c \U0001F4C1"});
  const Text file = folder + u"\\\u00fcber.txt";
  // The file is made straight through Win32, so ReadBytes is checked against bytes it did not
  // write.
  const HANDLE handle = CreateFileW(Wide(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(handle, "C:\\x", 4, &written, nullptr);
  CloseHandle(handle);
  EXPECT_EQ(fs_.ReadBytes(file), "C:\\x");
}

TEST_F(WindowsFileSystemTest, ReadBytesGivesEveryByteOrRaises) {
  // A NUL, 0xFF and CR LF must come back as they are, with no text conversion or line handling.
  const std::string bytes("a\0b\xFF\r\n", 6);
  EXPECT_EQ(fs_.ReadBytes(dir_.Write("data.bin", bytes)), bytes);
  EXPECT_EQ(fs_.ReadBytes(dir_.Write("empty.bin", "")), "");
  try {
    fs_.ReadBytes(dir_.Native("missing.txt"));
    ADD_FAILURE() << "a missing file was read";
  } catch (const Failure& failure) {
    // The raised description must hold the system's own file-not-found text.
    EXPECT_NE(failure.description().find(SystemMessage(ERROR_FILE_NOT_FOUND)), Text::npos)
        << ToUtf8(failure.description());
  }
  EXPECT_THROW(fs_.ReadBytes(dir_.Native()), Failure);  // a folder
  // A folder and the console device both raise.
  EXPECT_THROW(fs_.ReadBytes(u"CON"), Failure);         // a device never blocks the run
}

TEST_F(WindowsFileSystemTest, LongPathsAreUsableBeyondMaxPath) {
  Text path = dir_.Native();
  std::vector<Text> chain;
  // Each step adds 27 units, a backslash and 26 letters, until the path passes 400 units, beyond
  // MAX_PATH. The folders are created one level at a time, shallowest first.
  while (path.size() < 400) {
    path += u"\\abcdefghijklmnopqrstuvwxyz";
    chain.push_back(path);
  }
  for (const Text& folder : chain) {
    ASSERT_EQ(fs_.CreateFolder(folder).status, CreateStatus::kCreated) << folder.size();
  }
  EXPECT_TRUE(fs_.Stat(path)->attributes & kAttrDirectory);
  const Text file = path + u"\\list.txt";
  const auto wide = ToWidePath(file);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->rfind(L"\\\\?\\", 0), 0u);  // handed over in the extended form
  const HANDLE handle = CreateFileW(wide->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  EXPECT_EQ(ListedNames(fs_, path + u"\\*.txt", 0), std::vector<Text>{u"list.txt"});
  EXPECT_EQ(fs_.ReadBytes(file), "");
  // "." and ".." are resolved before the extended form, which takes names literally.
  const Text dotted = path + u"\\..\\" + chain.back().substr(chain.back().rfind(u'\\') + 1);
  EXPECT_TRUE(fs_.Stat(dotted)->attributes & kAttrDirectory);
}

TEST(WidePathTest, ShortPathsStayAsWritten) {
  EXPECT_EQ(*ToWidePath(u"C:\\a\\..\\b/c"), L"C:\\a\\..\\b/c");
  EXPECT_EQ(*ToWidePath(u"relative"), L"relative");
  EXPECT_FALSE(ToWidePath(Text(u"C:\\a\0b", 6)));
  const Text long_name(300, u'n');
  EXPECT_EQ(*ToWidePath(u"C:/" + long_name), L"\\\\?\\C:\\" + std::wstring(300, L'n'));
  EXPECT_EQ(*ToWidePath(u"\\\\server\\share\\" + long_name),
            L"\\\\?\\UNC\\server\\share\\" + std::wstring(300, L'n'));
  const Text extended = u"\\\\?\\C:\\" + long_name;
  EXPECT_EQ(*ToWidePath(extended), std::wstring(extended.begin(), extended.end()));
}

}  // namespace
}  // namespace dirloom
