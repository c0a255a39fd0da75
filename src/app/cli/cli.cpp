#include "app/cli/cli.h"

#include "create/creation_run.h"
#include "create/dry_run_file_system.h"
#include "create/format_guidance.h"
#include "platform/console/console_ui.h"
#include "platform/native_path.h"

#ifndef DIRLOOM_VERSION
#define DIRLOOM_VERSION "0.0.0"
#endif

namespace dirloom {
namespace {

constexpr char kUsage[] =
    "Usage: dirloom-cli [--dry-run] [--drive X=DIR]... FILE...\n"
    "Creates every folder that the folder-list FILEs name, one path per line, missing\n"
    "parents first, reading all files before creating anything.\n"
    "\n"
    "  --dry-run      read and check everything, create nothing, and print the folders\n"
    "                 that would be created, one per line\n"
    "  --drive X=DIR  paths on drive X: (X:\\a\\b) go under the folder DIR\n"
    "  --help         show this help\n"
    "  --version      show the version\n"
    "\n"
    "Exit status: 0 every listed folder exists at the end; 1 some folders could not be\n"
    "created or a listed file could not be read; 2 a file is not a folder list (nothing\n"
    "was created); 64 wrong usage.\n";

struct Options {
  bool dry_run = false;
  PathResolver resolver;
  std::vector<Text> files;
};

int UsageError(std::ostream& err, const std::string& reason) {
  err << "dirloom-cli: " << reason << "\nTry 'dirloom-cli --help' for more information.\n";
  return kExitUsage;
}

// Parses --drive's value; returns an error text, empty when it is good.
std::string AddDrive(const std::string& value, FileSystem& fs, PathResolver* resolver) {
  const bool letter =
      value.size() >= 2 && value[1] == '=' &&
      ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z'));
  if (!letter || value.size() == 2) return "--drive takes X=DIR, such as C=/srv/c-drive";
  const Text folder = FromUtf8(value.substr(2));
  const auto stat = fs.Stat(folder);
  if (!stat || !(stat->attributes & kAttrDirectory)) {
    return "--drive " + value + ": " + value.substr(2) + " is not a folder";
  }
  resolver->MapDrive(static_cast<char16_t>(value[0]), folder);
  return {};
}

}  // namespace

int RunCli(const std::vector<std::string>& args, FileSystem& fs, std::ostream& out,
           std::ostream& err) {
  Options options;
  bool options_done = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_done || arg.empty() || arg[0] != '-' || arg == "-") {
      options.files.push_back(FromUtf8(arg));
    } else if (arg == "--") {
      options_done = true;
    } else if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    } else if (arg == "--version") {
      out << "dirloom-cli " << DIRLOOM_VERSION << "\n";
      return 0;
    } else if (arg == "--dry-run") {
      options.dry_run = true;
    } else if (arg == "--drive" || arg.rfind("--drive=", 0) == 0) {
      std::string value;
      if (arg == "--drive") {
        if (i + 1 == args.size()) return UsageError(err, "--drive needs a value X=DIR");
        value = args[++i];
      } else {
        value = arg.substr(8);
      }
      const std::string problem = AddDrive(value, fs, &options.resolver);
      if (!problem.empty()) return UsageError(err, problem);
    } else {
      return UsageError(err, "unknown option " + arg);
    }
  }
  if (options.files.empty()) return UsageError(err, "no FILE given");

  ConsoleUi ui(out, err);
  NoShell shell;
  DryRunFileSystem dry_run(fs, [&out](const Text& folder) { out << ToUtf8(folder) << '\n'; });
  FileSystem& target = options.dry_run ? static_cast<FileSystem&>(dry_run) : fs;
  CreationContext context{target, options.resolver, ui, shell,
                          JoinNative(JoinNative(ProgramFolder(), u"Help"), u"index.html")};
  const CreationRunResult result = RunCreation(options.files, context);
  if (result.stopped_by_guidance) return kExitWrongFormat;
  if (!result.failures.empty() || result.error_reports > 0) return kExitSomeFailed;
  return kExitAllFolders;
}

}  // namespace dirloom
