#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "create/folder_failures.h"
#include "create/folder_plan.h"
#include "platform/file_system.h"

namespace dirloom {

// Workers the run uses when not told: as many as calls in flight pay off. It starts with
// one and adds workers while the system's calls take long (a network share), up to this.
inline constexpr int kAutoJobs = 0;
inline constexpr int kMaxAutoJobs = 32;

// What the plan's folders were found to be, once all is done.
struct PlanCounts {
  size_t created = 0;   // made, or in a dry run that would be
  size_t existing = 0;  // listed folders that were there already
};

struct ExecuteOptions {
  int jobs = kAutoJobs;  // 1 makes one folder at a time
  // A dry run makes nothing: it hears of each folder that would be made, in plan order.
  std::function<void(const Text& folder)> would_create;
  // Hears how many of the plan's folders are done, on the calling thread.
  std::function<void(size_t done, size_t total)> progress;
  // Once all is done, hears of each folder made, in plan order.
  std::function<void(const Text& folder)> created = {};
  PlanCounts* counts = nullptr;  // filled once all is done, when given
};

// Makes the folders of the plan, each once its parent exists, independent folders by
// several workers at once. Whatever the number of workers, the same folders are made and
// the same failures come back, in list order. The calling thread works too and returns
// when all is done. The failures keep the plan, to name their folders.
FolderFailures ExecutePlan(std::shared_ptr<const FolderPlan> plan, FileSystem& fs,
                           const ExecuteOptions& options);
// The same for a plan that outlives the failures.
inline FolderFailures ExecutePlan(const FolderPlan& plan, FileSystem& fs,
                                  const ExecuteOptions& options) {
  return ExecutePlan(std::shared_ptr<const FolderPlan>(std::shared_ptr<const FolderPlan>(), &plan),
                     fs, options);
}

}  // namespace dirloom
