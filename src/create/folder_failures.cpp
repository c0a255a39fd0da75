/*
 * Keeps each failed folder as a position, a place and a reason number rather than a full path.
 * Reasons are stored once and shared. A place is either a plan node or an index into the paths
 * added by text, and operator[] builds the path only when it is read.
 */
#include "create/folder_failures.h"

#include <algorithm>

namespace dirloom {

uint32_t FolderFailures::AddReason(std::string reason) {
  reasons_.push_back(std::move(reason));
  return static_cast<uint32_t>(reasons_.size() - 1);
}

void FolderFailures::AddFolder(uint32_t position, uint32_t node, uint32_t reason) {
  entries_.push_back({position, node, reason});
}

void FolderFailures::AddPath(uint32_t position, Text path, uint32_t reason) {
  // The top bit marks an index into paths_: the third path added by text has where 0x80000002.
  entries_.push_back({position, kOwnPath | static_cast<uint32_t>(paths_.size()), reason});
  paths_.push_back(std::move(path));
}

// Stable, so failures of the same line keep the order they were added in.
void FolderFailures::SortByPosition() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.position < b.position; });
}

FolderFailure FolderFailures::operator[](size_t index) const {
  const Entry& entry = entries_[index];
  FolderFailure failure;
  if (entry.where & kOwnPath) {
    failure.path = paths_[entry.where & ~kOwnPath];
  } else {
    // A plan node is turned into its full native path each time it is read.
    plan_->PathOf(entry.where, &failure.path);
  }
  failure.reason = reasons_[entry.reason];
  failure.position = entry.position;
  return failure;
}

}  // namespace dirloom
