#include "app/cli/cli.h"

#include <algorithm>
#include <ios>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/capture_command.h"
#include "app/cli/progress_line.h"
#include "app/cli/report.h"
#include "app/companions.h"
#include "create/closing_message.h"
#include "create/creation_run.h"
#include "create/drive_folder.h"
#include "create/format_guidance.h"
#include "create/read_text_file.h"
#include "create/reading_pass.h"
#include "create/table_reader.h"
#include "filelist/file_list.h"
#include "filelist/list_commands.h"
#include "platform/console/console_ui.h"
#include "platform/error_report.h"
#include "platform/failure.h"
#include "platform/file_queries.h"
#include "platform/name_rules.h"
#include "platform/native_path.h"
#include "platform/settings_store.h"

#ifndef DIRLOOM_VERSION
#define DIRLOOM_VERSION "0.0.0"
#endif

namespace dirloom {
namespace {

// One line a form, "or:" before each after the first: that is how help2man finds the forms
// (and how it leaves none of them in the manual page's DESCRIPTION).
constexpr char kUsage[] =
    "Usage: dirloom-cli [OPTION]... FILE...\n"
    "  or:  dirloom-cli --capture DIR [OPTION]...\n"
    "Creates every folder that the folder-list FILEs name, one path per line, missing\n"
    "parents first, reading all files before creating anything. A FILE - is standard\n"
    "input.\n"
    "\n"
    "A FILE that is a folder stands for every file in it and in all folders below it,\n"
    "its own files first, then level by level; names starting with \"~\" are left out,\n"
    "and hidden folders and links to folders are not entered.\n"
    "\n"
    "  --dry-run      read and check everything, create nothing, and print the folders\n"
    "                 that would be created, one per line, as full paths; standard\n"
    "                 output holds nothing else (\"Done.\" and the folders that could\n"
    "                 not be created go to standard error)\n"
    "  --drive X=DIR  paths on drive X: (X:\\a\\b) go under the folder DIR\n"
    "  --ext EXT      from FILEs that are folders take only the files whose extension\n"
    "                 is EXT, in any case (* takes every file)\n"
    "  --jobs N       make up to N folders at once, N from 1 to 999 (1: one at a time);\n"
    "                 by default it starts with one and adds more while the file system\n"
    "                 is slow\n"
    "  --list-files   print the folder-list files that the FILEs stand for, one per\n"
    "                 line, and stop without reading them\n"
    "  --expand       lines may hold brace patterns, each standing for several folders:\n"
    "                 {Maths,English} alternatives, {1..12} ranges, {001..120} padded,\n"
    "                 {0..100..10} steps, {a..f} letters of one case; a group that is\n"
    "                 none of these stays as written; patterns that make a list of more\n"
    "                 than 1,000,000 folders are refused\n"
    "  --outline      the lists are outlines: the first line is the root (a full path),\n"
    "                 each later line one folder name, indented below its parent by\n"
    "                 spaces or tabs, drawn as tree diagrams draw it (the tree program's\n"
    "                 output is read as it is), or by Markdown bullets (- * +) and\n"
    "                 headings (# ##)\n"
    "  --columns ROOT the lists are tables, as spreadsheets save them (CSV, CSV with\n"
    "                 semicolons, tab-separated Unicode Text): each row is a path below\n"
    "                 the folder ROOT (a full path), each cell one folder, left to right;\n"
    "                 a cell left empty at the start of a row repeats the one above, an\n"
    "                 empty cell after a full one ends the path, empty rows are skipped\n"
    "  --separator S  the cells are parted by S: , ; or tab (by default the file shows\n"
    "                 which)\n"
    "  --header       the first row names the columns: it makes no folders\n"
    "  --columns-used N,N...  take only these columns (from 1), in this order\n"
    "  --report json  instead of these lines, write one JSON document on standard\n"
    "                 output: counts, every failed folder with its reason and the list\n"
    "                 file and line it came from, the lists that gave no paths; error\n"
    "                 lines still go to standard error, the exit status is the same\n"
    "                 (also with --list-files, and --capture with --output)\n"
    "  --report-created  with --report json, name the folders created (with --dry-run:\n"
    "                 that would be), in list order\n"
    "  --help         show this help\n"
    "  --version      show the version\n"
    "\n"
    "--capture DIR creates nothing: it writes a folder list naming DIR and every folder\n"
    "below it, level by level, to standard output:\n"
    "  --as ROOT      name DIR as ROOT in the list: C:\\copy gives Windows paths (CR LF\n"
    "                 line ends), /srv/copy POSIX paths; DIR's own full path without it\n"
    "  --utf16        write UTF-16 with a byte-order mark instead of UTF-8\n"
    "  --output FILE  write the list to FILE instead\n"
    "  --force        replace FILE when it exists\n"
    "  --all          enter hidden folders too\n"
    "  --outline      write an outline instead: the root, then one name a line, two\n"
    "                 spaces a level, as --outline reads it\n"
    "  --columns      write a table instead, as CSV: a row for each folder that holds\n"
    "                 none, a cell for each level, UTF-8 with a byte-order mark (with\n"
    "                 --utf16: UTF-16); --columns ROOT reads it back\n"
    "  --separator S  part the table's cells by S: , (the default) ; or tab\n"
    "  --report json  with --output, write a JSON report of the capture on standard\n"
    "                 output\n"
    "A folder whose name the list cannot carry as it is (%REMOVED% \\, a line break, a\n"
    "trailing space; in a table also a leading space or =; for Windows paths also : * |\n"
    "control characters, a trailing dot, device names, names that differ only in case)\n"
    "is left out with what it holds and named on standard error.\n"
    "\n"
    "Exit status: 0 every listed folder exists at the end; 1 some folders could not be\n"
    "created, a listed file could not be read or a folder could not be listed; 2 a file\n"
    "is not a folder list, or with --expand, --outline or --columns a line is wrongly\n"
    "written (it is named; nothing was created); 64 wrong usage. With --list-files: 0,\n"
    "or 1 when a FILE is not there or a folder could not be listed. With --capture: 0;\n"
    "1 some folders are left out or could not be listed, or FILE could not be written;\n"
    "64 nothing was done (also when FILE exists and --force was not given). --dry-run\n"
    "exits as the run would.\n";

// The usage text, with the characters the run removes from paths as the run defines them.
std::string Usage() {
  std::string usage = kUsage;
  std::string removed;
  for (const char16_t c : TextView(kRemovedCharacters)) {
    removed.append(removed.empty() ? "" : " ").push_back(static_cast<char>(c));
  }
  return usage.replace(usage.find("%REMOVED%"), 9, removed);
}

#ifdef _WIN32
constexpr char kEightBitCodePage[] = "the system's code page";
#else
constexpr char kEightBitCodePage[] = "Windows-1252";
#endif

// What the FILE arguments stand for, as the window would gather them.
// The FILE that names standard input.
constexpr char16_t kStandardInput[] = u"-";

struct FileArguments {
  std::optional<Text> extension;  // --ext EXT
  std::vector<Text> files;
};

// The commands dirloom-cli runs, each described by its arguments.
// --report json, and what it names.
struct ReportOptions {
  bool json = false;
  bool created = false;  // --report-created
};

struct CreateCommand {
  FileArguments arguments;
  bool dry_run = false;
  PathResolver resolver;
  ListShape shape;
  int jobs = 0;
  ReportOptions report;
  std::vector<std::string> file_bytes;  // the FILEs as given, for the report
};
struct ListFilesCommand {
  FileArguments arguments;
  bool report = false;
};
// --help and --version: a text for standard output.
struct ShowText {
  std::string text;
};
struct WrongUsage {
  std::string reason;
};
using Command = std::variant<CreateCommand, ListFilesCommand, CaptureOptions, ShowText, WrongUsage>;

// Every option as given, before they are checked against each other.
struct Options {
  bool dry_run = false;
  bool list_files = false;
  int jobs = 0;
  ListShape shape;
  FileArguments arguments;
  PathResolver resolver;
  CaptureOptions capture;
  // The table options, checked against each other once all are read.
  std::optional<Text> columns;  // --columns ROOT
  char16_t separator = 0;       // --separator
  bool header = false;          // --header
  std::vector<size_t> columns_used;
  ReportOptions report;
  std::vector<std::string> file_bytes;
};

#ifdef _WIN32
constexpr char kRootExample[] = "C:\\School";
#else
constexpr char kRootExample[] = "C:\\School or /srv/school";
#endif

// Parses --drive's value; returns an error text, empty when it is good.
std::string AddDrive(const std::string& value, FileSystem& fs, PathResolver* resolver) {
  const bool letter =
      value.size() >= 2 && value[1] == '=' &&
      ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z'));
  if (!letter || value.size() == 2) return "--drive takes X=DIR, such as C=/srv/c-drive";
  const DriveFolder checked = CheckDriveFolder(fs, FromUtf8(value.substr(2)), true);
  if (!checked.problem.empty()) {
    return "--drive " + value + ": " + ToUtf8(checked.folder) + " " + checked.problem;
  }
  resolver->MapDrive(static_cast<char16_t>(value[0]), checked.folder);
  return {};
}

// The options that take a value, given as "--name VALUE" or "--name=VALUE", with what
// the value stands for in the message when it is missing.
struct ValuedOption {
  std::string_view name;
  std::string_view what;
};
constexpr ValuedOption kValuedOptions[] = {
    {"--columns", ""}, {"--columns-used", ""}, {"--separator", ""}, {"--report", ""},
    {"--capture", ""}, {"--as", ""},           {"--output", ""},    {"--ext", " EXT"},
    {"--jobs", " N"},  {"--drive", " X=DIR"},
};

// The option that takes a value which `arg` names, or null.
const ValuedOption* FindValuedOption(std::string_view arg) {
  for (const ValuedOption& option : kValuedOptions) {
    if (arg.starts_with(option.name) &&
        (arg.size() == option.name.size() || arg[option.name.size()] == '=')) {
      return &option;
    }
  }
  return nullptr;
}

// The number `digits` writes, 1 or more in at most `most` digits, or nothing.
std::optional<int> CountingNumber(const std::string& digits, size_t most) {
  if (digits.empty() || digits.size() > most ||
      digits.find_first_not_of("0123456789") != std::string::npos || std::stoi(digits) < 1) {
    return std::nullopt;
  }
  return std::stoi(digits);
}

// Takes the value of the option `name`; returns an error text, empty when it is good.
std::string TakeOptionValue(std::string_view name, const std::string& value, FileSystem& fs,
                            Options* options) {
  if (name == "--columns") {
    options->columns = FromUtf8(value);
    if (ListFirstLinePasses(*options->columns)) return {};
    return "--columns " + value + ": give the folder the rows go below as a full path, such as " +
           kRootExample;
  }
  if (name == "--separator") {
    options->separator = value == ","                      ? kCommaSeparator
                         : value == ";"                    ? kSemicolonSeparator
                         : value == "tab" || value == "\t" ? kTabSeparator
                                                           : 0;
    return options->separator != 0 ? "" : "--separator takes , ; or tab";
  }
  if (name == "--columns-used") {
    options->columns_used.clear();
    for (size_t start = 0; start <= value.size();) {
      const size_t end = std::min(value.find(',', start), value.size());
      const std::optional<int> number = CountingNumber(value.substr(start, end - start), 5);
      if (!number) return "--columns-used takes column numbers from 1, such as 2,3";
      options->columns_used.push_back(*number);
      start = end + 1;
    }
    return {};
  }
  if (name == "--report") {
    if (value != "json") return "--report takes json";
    options->report.json = true;
  } else if (name == "--ext") {
    if (value.empty()) return "--ext needs an extension, such as txt or *";
    options->arguments.extension = FromUtf8(value);
  } else if (name == "--jobs") {
    const std::optional<int> jobs = CountingNumber(value, 3);
    if (!jobs) return "--jobs needs a number from 1 to 999";
    options->jobs = *jobs;
  } else if (name == "--drive") {
    return AddDrive(value, fs, &options->resolver);
  } else {  // a path: --capture, --as or --output
    if (value.empty()) return std::string(name) + " needs a value";
    (name == "--capture" ? options->capture.folder
     : name == "--as"    ? options->capture.root
                         : options->capture.output) = FromUtf8(value);
  }
  return {};
}

// The command-line program keeps no settings.
class NoSettings : public SettingsStore {
 public:
  Text Get(const Text&, const Text&, const Text&, const Text& default_value) override {
    return default_value;
  }
  void Save(const Text&, const Text&, const Text&, const Text&) override {}
};

// The list of --list-files: each entry is printed as it is appended, so a scan of a big
// tree shows its first files at once and keeps none of them in memory. The gathering only
// ever appends.
class PrintedList : public FileList {
 public:
  explicit PrintedList(std::ostream& out, ListFilesReport* report = nullptr)
      : out_(out), report_(report) {}
  void Append(Text path) override {
    ++count_;
    if (report_ != nullptr) return report_->File(path);
    ToUtf8(path, &line_);
    line_.push_back('\n');
    out_ << line_;
  }
  size_t Count() const override { return count_; }
  Text ItemText(size_t) const override { throw std::logic_error("printed entries are not kept"); }
  std::optional<size_t> SelectedPosition() const override { return std::nullopt; }
  void Remove(size_t) override { throw std::logic_error("printed entries are not kept"); }
  void Clear() override { count_ = 0; }

 private:
  std::ostream& out_;
  ListFilesReport* report_;  // with --report json, which takes the lines instead
  std::string line_;         // one buffer for every line
  size_t count_ = 0;
};

// Standard input, as ReadListFile reads a file. Raises Failure when it cannot be read (it
// is closed, or a folder).
ListFileText ReadStandardInput(std::istream* input) {
  std::string bytes;
  try {
    if (input != nullptr) bytes.assign(std::istreambuf_iterator<char>(*input), {});
  } catch (const std::ios_base::failure& e) {
    const Text reason = FromUtf8(e.code().message());
    throw Failure(u"Cannot read standard input: " + reason,
                  {kStandardInput, u"cannot read: " + reason});
  }
  return DecodeListFile(bytes);
}

// How the messages of dirloom-cli name a listed file.
std::string FileName(const Text& file) {
  return file == kStandardInput ? std::string("standard input") : ToUtf8(file);
}

// dirloom-cli's voice for a failed step: "dirloom-cli: WHAT: REASON" on standard error, a
// line for each file or folder it is about. Anything reported makes the exit status 1.
class CliReporter : public Reporter {
 public:
  explicit CliReporter(std::ostream& err) : err_(err) {}

  void Report(const StepFailure& failure) override {
    if (failure.faults.empty()) Say(Text(), failure.description);
    for (const Fault& fault : failure.faults) Say(fault.subject, fault.problem);
  }
  // One error line; an empty `subject` is left out.
  void Say(const Text& subject, const Text& problem) {
    ++reports_;
    notes_.push_back({subject, problem});
    err_ << "dirloom-cli: ";
    if (!subject.empty()) err_ << FileName(Escaped(subject)) << ": ";
    err_ << ToUtf8(Escaped(problem)) << "\n";
  }
  int reports() const { return reports_; }
  // What was said, for the report.
  const std::vector<ReportNote>& notes() const { return notes_; }

 private:
  std::ostream& err_;
  int reports_ = 0;
  std::vector<ReportNote> notes_;
};

// The file list that the FILE arguments stand for, built as the window builds it: a folder
// as if dropped on the list, or with an extension as if added by "Add All Text File(s) In
// Folder"; anything else as given, so the creation run reports what cannot be read.
// With `name_missing`, an argument that is not there is reported with the system's reason
// instead, not listed.
void GatherFileList(const FileArguments& arguments, ListCommandContext& context,
                    CliReporter& reporter, bool name_missing = false) {
  for (const Text& argument : arguments.files) {
    if (argument == kStandardInput) {
      context.list.Append(argument);
      continue;
    }
    Text path = argument;
    if (IsFolder(context.fs, path)) path = TrimClosingSeparators(path);
    bool folder = false;
    try {
      folder = IsDroppedFolder(context.fs, path);
    } catch (const Failure&) {
      folder = false;
    }
    if (!folder && name_missing && !FileExists(context.fs, argument)) {
      reporter.Say(argument, FromUtf8(context.fs.StatError(argument)));
    } else if (!folder) {
      context.list.Append(argument);
    } else if (arguments.extension) {
      AddFolderFiles(context, path, *arguments.extension);
    } else {
      DropPaths(context, {path});
    }
  }
}

// Which file stopped the run, in the form scripts and people grep for.
std::string WrongListFileLine(const WrongListFile& file) {
  const std::string what =
      file.empty ? std::string("the file is empty")
                 : "its first line is \"" + ToUtf8(QuotedLine(file.first_line)) + "\"";
  return "dirloom-cli: " + FileName(file.path) + ": not a folder list: " + what + "\n";
}

// Reads the options in order; the first that is wrong makes the command a WrongUsage.
std::optional<Command> ParseOptions(const std::vector<std::string>& args, FileSystem& fs,
                                    Options& options) {
  options.resolver.SetUnmappedDriveHint(
      [](char letter) { return std::string("map it with --drive ") + letter + "=DIR"; });
  // With --capture, --columns asks for a table and takes no value.
  const bool capture = IsCapture(args);
  bool options_done = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_done || arg.empty() || arg[0] != '-' || arg == "-") {
      options.arguments.files.push_back(FromUtf8(arg));
      options.file_bytes.push_back(arg);
    } else if (arg == "--") {
      options_done = true;
    } else if (arg == "--help" || arg == "-h") {
      return ShowText{Usage()};
    } else if (arg == "--version") {
      return ShowText{std::string("dirloom-cli ") + DIRLOOM_VERSION + "\n"};
    } else if (arg == "--dry-run") {
      options.dry_run = true;
    } else if (arg == "--list-files") {
      options.list_files = true;
    } else if (arg == "--expand" || arg == "--outline") {
      (arg == "--expand" ? options.shape.expand : options.shape.outline) = true;
    } else if (arg == "--columns" && capture) {
      options.capture.columns = true;
    } else if (arg == "--header") {
      options.header = true;
    } else if (arg == "--report-created") {
      options.report.created = true;
    } else if (arg == "--utf16" || arg == "--all" || arg == "--force") {
      (arg == "--utf16" ? options.capture.utf16
       : arg == "--all" ? options.capture.hidden
                        : options.capture.force) = true;
    } else if (const ValuedOption* option = FindValuedOption(arg)) {
      std::string value;
      if (arg.size() > option->name.size()) {
        value = arg.substr(option->name.size() + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return WrongUsage{std::string(option->name) + " needs a value" + std::string(option->what)};
      }
      std::string problem = TakeOptionValue(option->name, value, fs, &options);
      if (!problem.empty()) return WrongUsage{std::move(problem)};
    } else {
      return WrongUsage{"unknown option " + arg};
    }
  }
  return std::nullopt;
}

// The command the arguments describe, once the options are checked against each other.
Command ParseCommand(const std::vector<std::string>& args, FileSystem& fs) {
  Options options;
  if (std::optional<Command> early = ParseOptions(args, fs, options)) return *std::move(early);
  const CaptureOptions& capture = options.capture;
  if (capture.folder) {
    if (!options.arguments.files.empty() || options.dry_run || options.list_files ||
        options.arguments.extension || options.resolver.HasDrives() || options.shape.expand ||
        options.jobs != 0 || options.header || !options.columns_used.empty() ||
        options.report.created) {
      return WrongUsage{"--capture takes no FILE and none of the creation's options"};
    }
    if (options.report.json && !capture.output) {
      return WrongUsage{
          "--capture with --report json needs --output FILE: the report is on "
          "standard output"};
    }
    if (capture.columns && options.shape.outline) {
      return WrongUsage{"--columns and --outline do not go together"};
    }
    if (options.separator != 0 && !capture.columns) {
      return WrongUsage{"--separator goes with --columns"};
    }
    CaptureOptions shaped = capture;
    shaped.outline = options.shape.outline;
    shaped.report = options.report.json;
    if (options.separator != 0) shaped.separator = options.separator;
    return shaped;
  }
  if (options.columns) {
    if (options.shape.expand || options.shape.outline) {
      return WrongUsage{"--columns goes with neither --expand nor --outline"};
    }
    options.shape.table =
        TableShape{*options.columns, options.separator, options.header, options.columns_used};
  } else if (options.separator != 0 || options.header || !options.columns_used.empty()) {
    return WrongUsage{"--separator, --header and --columns-used go with --columns"};
  }
  if (capture.root || capture.output || capture.utf16 || capture.hidden || capture.force) {
    return WrongUsage{"--as, --output, --utf16, --all and --force go with --capture"};
  }
  if (options.report.created && (!options.report.json || options.list_files)) {
    return WrongUsage{"--report-created goes with --report json and a run"};
  }
  if (options.arguments.files.empty()) return WrongUsage{"no FILE given"};
  if (options.list_files) {
    return ListFilesCommand{std::move(options.arguments), options.report.json};
  }
  return CreateCommand{std::move(options.arguments),
                       options.dry_run,
                       std::move(options.resolver),
                       options.shape,
                       options.jobs,
                       options.report,
                       std::move(options.file_bytes)};
}

// Prints the list files the arguments stand for, each as soon as it is found.
int RunListFiles(const ListFilesCommand& command, FileSystem& fs, std::ostream& out,
                 std::ostream& err) {
  ConsoleUi ui(err);
  CliReporter reporter(err);
  NoShell shell;
  NoSettings settings;
  std::optional<ListFilesReport> report;
  if (command.report) report.emplace(out);
  PrintedList printed(out, report ? &*report : nullptr);
  ListCommandContext list_context{fs, ui, reporter, shell, settings, printed, ProgramFolder()};
  GatherFileList(command.arguments, list_context, reporter, /*name_missing=*/true);
  const int status = reporter.reports() > 0 ? kExitSomeFailed : kExitAllFolders;
  if (report) report->Finish(reporter.notes(), status);
  out.flush();
  return status;
}

// The exit status of a creation run, naming on `err` the list that stopped it, if one did.
int RunStatus(const CreationRunResult& result, const CliReporter& reporter, std::ostream& err) {
  if (const std::optional<ListFault>& fault = result.list_fault) {
    err << "dirloom-cli: " << FileName(fault->file) << ": ";
    if (!fault->placed) err << "line " << fault->line << ": ";
    err << fault->reason << "; nothing was created\n";
    return kExitWrongFormat;
  }
  if (result.wrong_file) err << WrongListFileLine(*result.wrong_file);
  if (result.stopped_by_guidance) return kExitWrongFormat;
  if (!result.failures.empty() || reporter.reports() > 0) {
    return kExitSomeFailed;
  }
  return kExitAllFolders;
}

// Creates the folders of the lists the arguments stand for, or with --dry-run prints them.
int RunCreate(const CreateCommand& command, FileSystem& fs, std::ostream& out, std::ostream& err,
              const CliConsole& console) {
  ConsoleUi ui(err);
  CliReporter reporter(err);
  NoShell shell;
  NoSettings settings;
  MemoryFileList list;
  ListCommandContext list_context{fs, ui, reporter, shell, settings, list, ProgramFolder()};
  GatherFileList(command.arguments, list_context, reporter);

  CreationContext context{fs, command.resolver, ui, reporter, shell, HelpPagePath(ProgramFolder())};
  // The closing message is the run's result, for scripts; a dry run's standard output is
  // the list of folders alone.
  // With --report json standard output holds the report alone, which says all that.
  std::optional<RunReport> report;
  if (command.report.json) {
    report.emplace(out, command.dry_run, command.report.created, command.file_bytes);
    context.keep_line_places = true;
  }
  std::ostream& closing = command.dry_run ? err : out;
  context.closing_line = [&closing, &report](const Text& line) {
    if (!report) closing << TerminalText(line) << '\n';
  };
  context.jobs = command.jobs;
  std::string line;              // one buffer for every folder printed
  context.closing.whole = true;  // a script needs every failed folder, not the first 20
  if (command.dry_run) {
    context.would_create = [&](const Text& folder) {
      if (report) {
        if (command.report.created) report->Created(folder);
        return;
      }
      ToUtf8(folder, &line);
      line.push_back('\n');
      out << line;
    };
  } else if (command.report.created) {
    context.created = [&report](const Text& folder) { report->Created(folder); };
  }
  // Only a real run on a terminal shows how far it has come: a dry run's folder list may
  // be on the same terminal.
  std::optional<ProgressLine> progress;
  if (console.error_is_terminal && !command.dry_run) {
    context.progress = &progress.emplace(err, console.now);
  }
  context.shape = command.shape;
  std::optional<ListFileText> input;  // read once, however often "-" is named
  context.read_list = [&](const Text& entry) {
    if (entry == kStandardInput && !input) input = ReadStandardInput(console.input);
    ListFileText file = entry == kStandardInput ? *input : ReadListFile(fs, entry);
    // The whole file is read in the 8-bit code page then: say so, as every other name in it
    // may come out otherwise than meant.
    if (file.not_utf8_line > 0) {
      err << "dirloom-cli: " << FileName(entry) << ": line " << file.not_utf8_line
          << " is not UTF-8; the file was read as " << kEightBitCodePage << "\n";
    }
    return file;
  };
  const CreationRunResult result = RunCreation(list.entries(), context);
  const int status = RunStatus(result, reporter, err);
  if (report) report->Finish(result, reporter.notes(), status);
  return status;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, FileSystem& fs, std::ostream& out,
           std::ostream& err, const CliConsole& console) {
  const Command command = ParseCommand(args, fs);
  if (const auto* create = std::get_if<CreateCommand>(&command)) {
    return RunCreate(*create, fs, out, err, console);
  }
  if (const auto* list_files = std::get_if<ListFilesCommand>(&command)) {
    return RunListFiles(*list_files, fs, out, err);
  }
  if (const auto* capture = std::get_if<CaptureOptions>(&command)) {
    return RunCapture(*capture, fs, out, err);
  }
  if (const auto* shown = std::get_if<ShowText>(&command)) {
    out << shown->text;
    return 0;
  }
  err << "dirloom-cli: " << std::get<WrongUsage>(command).reason
      << "\nTry 'dirloom-cli --help' for more information.\n";
  return kExitUsage;
}

}  // namespace dirloom
