#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"
#include "platform/text.h"

namespace dirloom {

// Settings files in the INI form ("[Section]", then "Key=Value" lines) as Qt's settings have
// always written them on Linux: values are UTF-8, may be in double quotes, and carry C-style
// escapes (\\, \", \n, \t, ...); one starting with "@" is written with "@@". A line starting
// with ";" or "#" is a comment.

// The value of `key` in `section`, or nothing when the file holds none.
std::optional<std::string> IniValue(std::string_view file, std::string_view section,
                                    std::string_view key);

// The file with `key` in `section` set to `value`: that key's line is rewritten, or the key
// is added after the last line of its section, or the section is added at the end. Every
// other line stays byte for byte as it was (comments, order, spacing, line ends).
std::string WithIniValue(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view value);

// A value as written after "=", and back.
std::string IniEscaped(std::string_view value);
std::string IniUnescaped(std::string_view written);

// The settings store over one INI file per application, `file_of(app)`. Saving rewrites
// the file through a temporary file and a rename, so a crash never leaves half a file.
class IniSettingsStore : public SettingsStore {
 public:
  using FileOf = Text (*)(const Text& app);
  explicit IniSettingsStore(FileOf file_of) : file_of_(file_of) {}

  Text Get(const Text& app, const Text& section, const Text& key,
           const Text& default_value) override;
  // Raises Failure when the file cannot be written; it is then left as it was.
  void Save(const Text& app, const Text& section, const Text& key, const Text& value) override;
  Text Location(const Text& app) override { return file_of_(app); }

 private:
  FileOf file_of_;
};

}  // namespace dirloom
