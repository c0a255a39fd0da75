#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "create/closing_message.h"
#include "create/folder_failures.h"
#include "create/format_guidance.h"
#include "create/list_path.h"
#include "create/list_shape.h"
#include "create/read_text_file.h"
#include "platform/error_report.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// Hears how far the creation pass has come.
class CreationProgress {
 public:
  virtual ~CreationProgress() = default;
  // `done` of the `total` collected paths have been handled; called once with 0 first.
  virtual void Update(size_t done, size_t total) = 0;
  // The pass is over, before the closing message.
  virtual void Finish() = 0;
};

struct CreationContext {
  FileSystem& fs;
  const PathResolver& resolver;
  Ui& ui;
  Reporter& reporter;  // where failed steps are told
  Shell& shell;
  Text help_address;                     // the help page, offered with the format guidance
  CreationProgress* progress = nullptr;  // the window shows none
  ClosingMessageStyle closing = {};      // how the closing message lists what failed
  int jobs = 0;                          // workers making folders; 0 lets the run choose
  // Set for a dry run: nothing is made, and this hears of each folder that would be.
  std::function<void(const Text& folder)> would_create = {};
  ListShape shape = {};  // how the listed files are written; the window's are plain
  // Where the closing message goes, a line at a time; a notice box when not set.
  std::function<void(const Text& line)> closing_line = nullptr;
  // A listed file as read; ReadListFile over `fs` when not set.
  std::function<ListFileText(const Text& entry)> read_list = nullptr;
  // Keep where each collected line came from (LinePlaces), at four bytes a line.
  bool keep_line_places = false;
  // Set for a real run: once all is done, hears of each folder it made, in list order.
  std::function<void(const Text& folder)> created = {};
};

struct CreationRunResult;

// Where the collected lines of a run came from: their listed file and line.
class LinePlaces {
 public:
  struct Place {
    const Text* file = nullptr;  // none when the position is past the lines kept
    size_t line = 0;  // from 1; 0 when the file was shaped, whose lines are not the paths
  };
  // The place of the collected line at `position` (a FolderFailure's).
  Place Of(size_t position) const;

 private:
  friend CreationRunResult RunCreation(const std::vector<Text>& entries, CreationContext& context);
  struct File {
    size_t first_position;
    Text name;
  };
  std::vector<File> files_;
  std::vector<uint32_t> lines_;  // one a collected line; 0 for a shaped file's
};

// A listed file whose lines are not written as its shape asks.
struct ListFault {
  Text file;
  size_t line = 0;  // from 1
  std::string reason;
  bool placed = false;  // the reason names its own place (a table's row and column)
};

struct CreationRunResult {
  bool stopped_by_guidance = false;         // a file failed the first-line check: nothing created
  std::optional<ListFault> list_fault;      // the run stopped there: nothing created
  size_t collected = 0;                     // paths gathered by the reading pass
  std::optional<WrongListFile> wrong_file;  // the file that stopped it, when one did
  FolderFailures failures;                  // folders missing at the end, with the OS's reason
  std::vector<Text> unread_files;           // listed files that could not be read: no paths
  int error_reports = 0;
  size_t created = 0;        // folders made, or in a dry run that would be
  size_t already_there = 0;  // listed folders that existed before the run
  LinePlaces places;         // filled when the context asks to keep them
};

// "Start Creating Folders": reads every listed folder-list file in order, gathers the
// folder paths of their lines, then creates every folder that does not exist yet, parents
// first (independent folders by several workers at once), and says "Done.". A file of the wrong
// shape stops the run before anything is created and shows the format guidance.
CreationRunResult RunCreation(const std::vector<Text>& entries, CreationContext& context);

}  // namespace dirloom
