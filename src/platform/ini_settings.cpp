/*
 * Reads and rewrites settings text in the INI form, one key at a time. Both scans walk the text
 * line by line through ReadLine and track whether they are inside the wanted section. Get reads
 * the whole file on every call, and IniValue unescapes the first match it finds. Save reads the
 * file and has WithIniValue splice in a single line, leaving every other byte as it was. It then
 * writes the result back through WriteFileSafely. Values pass through IniEscaped on the way in and
 * IniUnescaped on the way out, and the two undo each other.
 */
#include "platform/ini_settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/write_file.h"

namespace dirloom {
namespace {

constexpr std::string_view kSpace = " \t";

// Strips spaces and tabs from both ends, and an all-blank text gives empty: "  a b\t" gives "a b".
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

// One line of the file, without its line end, and what it is.
struct Line {
  std::string_view text;  // without "\r\n" or "\n"
  size_t end;             // where the next line starts
  bool is_section = false;
  std::string_view name;  // the section's name, or the key
  std::string_view value;
};

// Blank lines, comments and lines without "=" come back with an empty name, so both scans pass
// over them. A header needs a "]" and its name runs up to the first one, so "[Main] x" names
// "Main". For "Key = v ", the name is "Key" and the value is " v"; that leading space is later
// removed by IniUnescaped.
Line ReadLine(std::string_view file, size_t start) {
  const size_t feed = file.find('\n', start);
  Line line;
  // The end lies past the "\n", or at the file's end for a last line without one, so every loop
  // that restarts here always moves forward.
  line.end = feed == std::string_view::npos ? file.size() : feed + 1;
  line.text = file.substr(start, (feed == std::string_view::npos ? file.size() : feed) - start);
  if (!line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
  const std::string_view trimmed = Trimmed(line.text);
  if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') return line;
  if (trimmed[0] == '[' && trimmed.find(']') != std::string_view::npos) {
    line.is_section = true;
    line.name = trimmed.substr(1, trimmed.find(']') - 1);
    return line;
  }
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return line;
  line.name = Trimmed(trimmed.substr(0, equals));
  line.value = trimmed.substr(equals + 1);
  return line;
}

// Gives -1 for anything else, which ends the run of digits after "\x".
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Goes through UTF-16 so that ToUtf8 makes the bytes. For 0x1F600, subtracting 0x10000 gives
// 0xF600; its top ten bits give 0xD800 + 0x3D = 0xD83D and its low ten bits give 0xDC00 + 0x200 =
// 0xDE00. A code above 0x10FFFF appends nothing.
void AppendCodePoint(unsigned code, std::string* out) {
  Text units;
  if (code < 0x10000) {
    units.push_back(static_cast<char16_t>(code));
  } else if (code <= 0x10FFFF) {
    code -= 0x10000;
    units = {static_cast<char16_t>(0xD800 + (code >> 10)),
             static_cast<char16_t>(0xDC00 + (code & 0x3FF))};
  }
  out->append(ToUtf8(units));
}

// A file that cannot be opened reads as empty, so Get falls back to the default and Save begins a
// new file.
std::string ReadWholeFile(const Text& path) {
  std::ifstream in(std::filesystem::path(ToUtf8(path)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string IniEscaped(std::string_view value) {
  // Appended piece by piece: "literal + text" temporaries trip a false overlap warning of
  // g++ 12 in optimised builds.
  std::string text;
  // A leading "@" is doubled before anything else; IniUnescaped drops one "@" of a leading "@@".
  if (!value.empty() && value[0] == '@') text.push_back('@');
  text.append(value);
  // Quotes are added when trimming would cut an edge space or tab, or when the value holds "," ";"
  // "#" or a double quote. For example, a,b is written as "a,b", and say "hi" is written as "say
  // \"hi\"".
  bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ' ||
                                 text.front() == '\t' || text.back() == '\t');
  for (const char c : text) quote = quote || c == ',' || c == ';' || c == '#' || c == '"';
  std::string out = quote ? "\"" : "";
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  if (quote) out += '"';
  return out;
}

std::string IniUnescaped(std::string_view written) {
  // Trimming happens before quotes are seen, so spaces outside the quotes are lost and spaces
  // inside them are kept. A lone backslash at the very end is kept as it is.
  written = Trimmed(written);
  std::string out;
  for (size_t i = 0; i < written.size(); ++i) {
    const char c = written[i];
    if (c == '"') continue;  // quotes only keep spaces and separators in
    if (c != '\\' || i + 1 == written.size()) {
      out += c;
      continue;
    }
    const char e = written[++i];
    switch (e) {
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'v':
        out += '\v';
        break;
      // Reads every hex digit that follows: \x41 gives code 0x41, which is "A".
      case 'x': {
        unsigned code = 0;
        while (i + 1 < written.size() && HexDigit(written[i + 1]) >= 0) {
          code = code * 16 + static_cast<unsigned>(HexDigit(written[++i]));
        }
        AppendCodePoint(code, &out);
        break;
      }
      default:
        // Octal digits are read the same way: \101 is 1*64 + 0*8 + 1 = 65, which is "A".
        if (e >= '0' && e <= '7') {
          unsigned code = static_cast<unsigned>(e - '0');
          while (i + 1 < written.size() && written[i + 1] >= '0' && written[i + 1] <= '7') {
            code = code * 8 + static_cast<unsigned>(written[++i] - '0');
          }
          AppendCodePoint(code, &out);
        } else {
          out += e;  // \\ \" \' \? and anything else: the character itself
        }
    }
  }
  if (out.rfind("@@", 0) == 0) out.erase(0, 1);
  return out;
}

// Keys before any header never match, because inside starts false. Section and key names compare
// exactly, case included. The first matching line wins, even when the section appears more than
// once.
std::optional<std::string> IniValue(std::string_view file, std::string_view section,
                                    std::string_view key) {
  bool inside = false;
  for (size_t start = 0; start < file.size();) {
    const Line line = ReadLine(file, start);
    start = line.end;
    if (line.is_section) {
      inside = line.name == section;
    } else if (inside && line.name == key) {
      return IniUnescaped(line.value);
    }
  }
  return std::nullopt;
}

std::string WithIniValue(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view value) {
  // New lines end as the file's first line does.
  const size_t first_feed = file.find('\n');
  // "\r\n" is used only when the file's first line ends with it; a file without any "\n" gets
  // "\n".
  const std::string_view line_end =
      first_feed != std::string_view::npos && first_feed > 0 && file[first_feed - 1] == '\r'
          ? "\r\n"
          : "\n";
  const std::string entry = std::string(key) + "=" + IniEscaped(value);
  bool inside = false;
  // The insertion point starts after the section's first header and then moves past each key line
  // of that section, in any appearance of it. Comments after the last key therefore stay below the
  // new line.
  std::optional<size_t> add_at;  // after the section's last key (or its header)
  for (size_t start = 0; start < file.size();) {
    const Line line = ReadLine(file, start);
    if (line.is_section) {
      inside = line.name == section;
      if (inside && !add_at) add_at = line.end;
    } else if (inside && line.name == key) {
      // Only the first matching line is replaced. Its leading spaces and its line end are kept,
      // because line.text excludes the line end.
      const size_t text_start = static_cast<size_t>(line.text.data() - file.data());
      std::string out(file.substr(0, text_start));
      return out.append(entry).append(file.substr(text_start + line.text.size()));
    } else if (inside && !line.name.empty()) {
      add_at = line.end;
    }
    start = line.end;
  }
  std::string out(file);
  // When no section matches, the file is given a closing line end and a blank line, then the
  // header and the entry. For example, "a=1" becomes "a=1\n\n[S]\nk=v\n".
  if (!add_at) {
    if (!out.empty() && out.back() != '\n') out += line_end;
    if (!out.empty()) out += line_end;
    out.append("[").append(section).append("]").append(line_end);
    return out.append(entry).append(line_end);
  }
  std::string added;
  // When the section's last line ends the file without a line end, one is put in front of the new
  // entry.
  if (*add_at > 0 && out[*add_at - 1] != '\n') added.append(line_end);
  added.append(entry).append(line_end);
  return out.insert(*add_at, added);
}

Text IniSettingsStore::Get(const Text& app, const Text& section, const Text& key,
                           const Text& default_value) {
  const auto value = IniValue(ReadWholeFile(file_of_(app)), ToUtf8(section), ToUtf8(key));
  return value ? FromUtf8(*value) : default_value;
}

void IniSettingsStore::Save(const Text& app, const Text& section, const Text& key,
                            const Text& value) {
  const Text file = file_of_(app);
  // The folder is made first so that a new file can be written there.
  std::error_code ignored;  // a folder that cannot be made shows as a failed write
  std::filesystem::create_directories(std::filesystem::path(ToUtf8(file)).parent_path(), ignored);
  WriteFileSafely(file,
                  WithIniValue(ReadWholeFile(file), ToUtf8(section), ToUtf8(key), ToUtf8(value)),
                  /*replace=*/true);
}

}  // namespace dirloom
