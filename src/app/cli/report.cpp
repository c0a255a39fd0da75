#include "app/cli/report.h"

#include <nlohmann/json.hpp>

namespace dirloom {
namespace {

using Json = nlohmann::ordered_json;

// The document's text. A reason is the system's own text, which is UTF-8 on every system
// we know; should one not be, its stray bytes become U+FFFD rather than stop the report.
std::string Dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The bytes as the report writes an escaped path: backslashes doubled, and `stray` bytes
// (no part of UTF-8) as \xHH.
void AppendEscaped(std::string_view bytes, bool stray, std::string* out) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    if (stray) {
      const auto byte = static_cast<unsigned char>(c);
      out->append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 0xF]);
    } else {
      out->append(c == '\\' ? 2 : 1, c);
    }
  }
}

// Sets `key` of `object` to the path, and says so when the path, and so every path of the
// object, is escaped. A path without a place is null.
void PutPaths(Json& object,
              std::initializer_list<std::pair<const char*, const ReportPath*>> paths) {
  bool escaped = false;
  for (const auto& [key, path] : paths) escaped |= path != nullptr && path->escaped;
  for (const auto& [key, path] : paths) {
    if (path == nullptr) {
      object[key] = nullptr;
    } else if (escaped && !path->escaped) {
      std::string text;
      AppendEscaped(path->text, false, &text);
      object[key] = text;
    } else {
      object[key] = path->text;
    }
  }
  if (escaped) object["escaped"] = true;
}

// A path alone, as the items of a list of paths: a string, or an object when escaped.
Json PathItem(const ReportPath& path) {
  if (!path.escaped) return path.text;
  Json item = Json::object();
  PutPaths(item, {{"path", &path}});
  return item;
}

// The document's head, before any of its items: the object without its closing brace.
void WriteHead(std::ostream& out, const Json& head) {
  const std::string text = Dumped(head);
  out << std::string_view(text).substr(0, text.size() - 1);
}

// The rest of the document after the items of `array`, closed.
void WriteTail(std::ostream& out, const Json& tail) {
  const std::string text = Dumped(tail);
  out << "]";
  if (tail.empty()) {
    out << "}";
  } else {
    out << "," << std::string_view(text).substr(1);
  }
  out << "\n";
  out.flush();
}

Json Notes(const std::vector<ReportNote>& notes) {
  Json list = Json::array();
  for (const ReportNote& note : notes) {
    Json item = Json::object();
    const ReportPath path = ReportPathOf(note.subject);
    PutPaths(item, {{"path", &path}});
    item["reason"] = ToUtf8(note.problem);
    list.push_back(std::move(item));
  }
  return list;
}

}  // namespace

ReportPath ReportPathOf(std::string_view bytes) {
  size_t stray = FirstInvalidUtf8(bytes);
  if (stray == std::string_view::npos) return {std::string(bytes), false};
  ReportPath path{{}, true};
  while (stray != std::string_view::npos) {
    AppendEscaped(bytes.substr(0, stray), false, &path.text);
    AppendEscaped(bytes.substr(stray, 1), true, &path.text);
    bytes.remove_prefix(stray + 1);
    stray = FirstInvalidUtf8(bytes);
  }
  AppendEscaped(bytes, false, &path.text);
  return path;
}

ReportPath ReportPathOf(TextView text) {
  if (FindLoneSurrogate(text) == TextView::npos) return {ToUtf8(text), false};
  ReportPath path{{}, true};
  for (size_t lone = FindLoneSurrogate(text); !text.empty(); lone = FindLoneSurrogate(text)) {
    const size_t whole = std::min(lone, text.size());
    AppendEscaped(ToUtf8(text.substr(0, whole)), false, &path.text);
    if (lone == TextView::npos) break;
    const char16_t unit = text[lone];
    const char bytes[] = {static_cast<char>(0xE0 | (unit >> 12)),
                          static_cast<char>(0x80 | ((unit >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (unit & 0x3F))};
    AppendEscaped(std::string_view(bytes, 3), true, &path.text);
    text.remove_prefix(lone + 1);
  }
  return path;
}

RunReport::RunReport(std::ostream& out, bool dry_run, bool list_created,
                     const std::vector<std::string>& arguments)
    : out_(out), dry_run_(dry_run), list_created_(list_created) {
  for (const std::string& argument : arguments) {
    if (!IsValidUtf8(argument)) not_utf8_.emplace(FromUtf8(argument), argument);
  }
  if (!list_created_) return;
  WriteHead(out_, Json{{"version", DIRLOOM_VERSION}, {"dry_run", dry_run}});
  out_ << ",\"created\":[";
}

void RunReport::Created(const Text& folder) {
  out_ << (first_ ? "" : ",") << Dumped(PathItem(ReportPathOf(folder)));
  first_ = false;
}

ReportPath RunReport::FileOf(const Text& file) const {
  if (file == u"-") return {"-", false};
  const auto bytes = not_utf8_.find(file);
  return bytes != not_utf8_.end() ? ReportPathOf(bytes->second) : ReportPathOf(file);
}

void RunReport::Finish(const CreationRunResult& result, const std::vector<ReportNote>& notes,
                       int exit_status) {
  // Written a failure at a time: a run may name a million of them.
  if (list_created_) {
    out_ << "]";
  } else {
    WriteHead(out_, Json{{"version", DIRLOOM_VERSION}, {"dry_run", dry_run_}});
  }
  const Json counts = {{"listed", result.collected},
                       {"created", result.created},
                       {"already_there", result.already_there},
                       {"failed", result.failures.size()}};
  out_ << ",\"counts\":" << Dumped(counts) << ",\"failures\":[";
  bool first = true;
  for (const auto& failure : result.failures) {
    Json item = Json::object();
    const ReportPath path = ReportPathOf(failure.path);
    const LinePlaces::Place place = result.places.Of(failure.position);
    const ReportPath file = place.file != nullptr ? FileOf(*place.file) : ReportPath{};
    PutPaths(item, {{"path", &path}, {"file", place.file != nullptr ? &file : nullptr}});
    item["reason"] = failure.reason;
    item["line"] = place.line > 0 ? Json(place.line) : Json(nullptr);
    out_ << (first ? "" : ",") << Dumped(item);
    first = false;
  }

  Json tail = Json::object();
  // The lists that gave no paths: those that could not be read, with what the program said
  // of them, and the one that stopped the run.
  Json lists = Json::array();
  const auto add_list = [&](const Text& name, const std::string& reason, size_t line) {
    Json item = Json::object();
    const ReportPath file = FileOf(name);
    PutPaths(item, {{"file", &file}});
    item["reason"] = reason;
    item["line"] = line > 0 ? Json(line) : Json(nullptr);
    lists.push_back(std::move(item));
  };
  std::vector<bool> told(notes.size());
  for (const Text& unread : result.unread_files) {
    std::string reason = "cannot read";
    for (size_t i = 0; i < notes.size(); ++i) {
      if (told[i] || notes[i].subject != unread) continue;
      reason = ToUtf8(notes[i].problem);
      told[i] = true;
      break;
    }
    add_list(unread, reason, 0);
  }
  if (const std::optional<WrongListFile>& wrong = result.wrong_file) {
    add_list(wrong->path,
             wrong->empty
                 ? "not a folder list: the file is empty"
                 : "not a folder list: its first line is \"" + ToUtf8(wrong->first_line) + "\"",
             wrong->empty ? 0 : 1);
  }
  if (const std::optional<ListFault>& fault = result.list_fault) {
    add_list(fault->file, fault->reason, fault->placed ? 0 : fault->line);
  }
  tail["lists_without_paths"] = std::move(lists);
  std::vector<ReportNote> other;
  for (size_t i = 0; i < notes.size(); ++i) {
    if (!told[i]) other.push_back(notes[i]);
  }
  tail["errors"] = Notes(other);
  tail["stopped"] = result.stopped_by_guidance || result.list_fault.has_value();
  tail["exit_status"] = exit_status;
  WriteTail(out_, tail);
}

ListFilesReport::ListFilesReport(std::ostream& out) : out_(out) {
  WriteHead(out_, Json{{"version", DIRLOOM_VERSION}});
  out_ << ",\"files\":[";
}

void ListFilesReport::File(const Text& file) {
  out_ << (first_ ? "" : ",") << Dumped(PathItem(ReportPathOf(file)));
  first_ = false;
}

void ListFilesReport::Finish(const std::vector<ReportNote>& notes, int exit_status) {
  WriteTail(out_, Json{{"errors", Notes(notes)}, {"exit_status", exit_status}});
}

void WriteCaptureReport(std::ostream& out, const CaptureReport& report, int exit_status) {
  Json document = {{"version", DIRLOOM_VERSION}};
  const ReportPath folder = ReportPathOf(report.folder);
  const ReportPath output = ReportPathOf(report.output);
  PutPaths(document, {{"folder", &folder}, {"output", &output}});
  document["folders"] = report.folders;
  Json left_out = Json::array();
  for (const CaptureReport::LeftOut& entry : report.left_out) {
    Json item = Json::object();
    const ReportPath path = ReportPathOf(entry.folder);
    PutPaths(item, {{"path", &path}});
    item["reason"] = entry.reason;
    item["contents_only"] = entry.contents_only;
    left_out.push_back(std::move(item));
  }
  document["left_out"] = std::move(left_out);
  document["exit_status"] = exit_status;
  out << Dumped(document) << "\n";
  out.flush();
}

}  // namespace dirloom
