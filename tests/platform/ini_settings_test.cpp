/*
 * Tests the INI helpers and the store built on them. WithIniValue rewrites one key's line or adds
 * the key to its section, keeping every other byte. IniValue reads a key back, trimmed. IniEscaped
 * and IniUnescaped turn values into written form and back. IniSettingsStore writes through the
 * file its callback names.
 */
#include "platform/ini_settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace dirloom {
namespace {

// The file mixes ";" and "#" comment lines, spaces around "=", trailing spaces, a blank line and
// one CRLF section header, so each case can show what is kept.
constexpr char kFile[] =
    "; my drives, hand-written\n"
    "[Drives]\n"
    "Z=/srv/z\n"
    "C = /srv/c   \n"
    "\n"
    "# the program's own\n"
    "[Dirloom]\r\n"
    "ShowAgain=1\n";

// Saving changes the one line of that key, or adds it to its section, and leaves every
// other byte of the file as the user wrote it.
TEST(IniSettingsTest, SavingChangesOnlyThatKeysLine) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    std::string expected;
  };
  const std::string head = "; my drives, hand-written\n[Drives]\nZ=/srv/z\n";
  const std::string tail = "\n# the program's own\n[Dirloom]\r\nShowAgain=1\n";
  // Expected results: a replaced line is rewritten as "key=value" without the old spaces, and a
  // new key goes after the section's last key, before the blank line. A new section is added at
  // the end after a blank line.
  const Case cases[] = {
      {"Drives", "C", "/srv/new c", head + "C=/srv/new c\n" + tail},
      {"Drives", "D", "~/d", head + "C = /srv/c   \nD=~/d\n" + tail},
      {"Dirloom", "ShowAgain", "0",
       head + "C = /srv/c   \n\n# the program's own\n[Dirloom]\r\nShowAgain=0\n"},
      {"Dirloom", "Extension", "txt", std::string(kFile) + "Extension=txt\n"},
      {"New", "K", "v", std::string(kFile) + "\n[New]\nK=v\n"},
  };
  for (const Case& c : cases) {
    const std::string saved = WithIniValue(kFile, c.section, c.key, c.value);
    EXPECT_EQ(saved, c.expected) << c.key;
    EXPECT_EQ(IniValue(saved, c.section, c.key), c.value) << c.key;
  }
  // Spaces around the key and the value are trimmed on reading.
  EXPECT_EQ(IniValue(kFile, "Drives", "C"), "/srv/c");
  EXPECT_EQ(IniValue(kFile, "Dirloom", "C"), std::nullopt);
  // An empty file, or a header without a newline, gets the section header line and the key line.
  EXPECT_EQ(WithIniValue("", "Dirloom", "K", "v"), "[Dirloom]\nK=v\n");
  EXPECT_EQ(WithIniValue("[Dirloom]", "Dirloom", "K", "v"), "[Dirloom]\nK=v\n");
}

TEST(IniSettingsTest, ValuesKeepWhatTheyHold) {
  struct Case {
    std::string value;
    std::string written;
  };
  // Values are quoted when they lead with a space or hold ",", ";" or "#". Quotes, backslashes,
  // newlines and tabs are escaped, "@" is doubled, and UTF-8 bytes pass unchanged.
  const Case cases[] = {
      {"txt", "txt"},
      {"", ""},
      {"/home/ann/E drive", "/home/ann/E drive"},
      {" lead", "\" lead\""},
      {"a,b;c#d", "\"a,b;c#d\""},
      {"q\"uote", "\"q\\\"uote\""},
      {"back\\slash", "back\\\\slash"},
      {"line\nbreak\ttab", "line\\nbreak\\ttab"},
      {"@at", "@@at"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniEscaped(c.value), c.written) << c.value;
    EXPECT_EQ(IniUnescaped(c.written), c.value) << c.value;
  }
  // Unescaping also takes hex "\x41", octal "\102" and "\?".
  EXPECT_EQ(IniUnescaped("\\x41\\102\\?"), "AB?");
}

TEST(IniSettingsTest, TheStoreWritesThroughItsFile) {
  // Static storage lets the capture-free lambda below refer to the folder and file.
  static testing::TempDir folder;
  static const Text file = folder.Native("Kestrova/Kestrova.conf");
  // The store asks this callback which file holds a given name's settings.
  IniSettingsStore store([](const Text&) { return file; });
  // With no file yet, Get returns the given default.
  EXPECT_EQ(store.Get(u"Kestrova", u"Dirloom", u"ShowAgain", u"x"), u"x");
  store.Save(u"Kestrova", u"Dirloom", u"ShowAgain", u"0");  // its folder is made
  store.Save(u"Kestrova", u"Dirloom", u"Extension", u"t\u00e9xt");
  EXPECT_EQ(store.Get(u"Kestrova", u"Dirloom", u"Extension", u""), u"t\u00e9xt");
  EXPECT_EQ(store.Location(u"Kestrova"), file);
}

}  // namespace
}  // namespace dirloom
