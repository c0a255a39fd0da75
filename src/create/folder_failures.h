#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "create/folder_plan.h"
#include "platform/text.h"

namespace dirloom {

struct FolderFailure {
  Text path;  // the folder as the system names it; the list's text when it names none
  std::string reason;
  uint32_t position = 0;  // of the collected line it came from, across the listed files
};

// The folders a run could not make. A failed folder can take a million folders below it
// with it: each of them is kept as its place in the plan and the number of a reason stored
// once, twelve bytes a folder, and its path is built when it is shown.
class FolderFailures {
 public:
  FolderFailures() = default;
  // The plan whose folders AddFolder names; kept as long as the failures are.
  explicit FolderFailures(std::shared_ptr<const FolderPlan> plan) : plan_(std::move(plan)) {}
  // Failures of lines alone, in that order.
  FolderFailures(std::initializer_list<FolderFailure> failures) {
    for (const FolderFailure& failure : failures) Add(failure);
  }

  // Stores a reason once, however many folders fail for it; its number for the Adds.
  uint32_t AddReason(std::string reason);
  void AddFolder(uint32_t position, uint32_t node, uint32_t reason);
  // A line that names no folder of the plan, by its own text.
  void AddPath(uint32_t position, Text path, uint32_t reason);
  void Add(FolderFailure failure) {
    AddPath(failure.position, std::move(failure.path), AddReason(std::move(failure.reason)));
  }
  // In list order, as the lines that name them.
  void SortByPosition();

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  FolderFailure operator[](size_t index) const;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = FolderFailure;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = FolderFailure;
    Iterator(const FolderFailures* failures, size_t index) : failures_(failures), index_(index) {}
    FolderFailure operator*() const { return (*failures_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const FolderFailures* failures_;
    size_t index_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, entries_.size()}; }

 private:
  static constexpr uint32_t kOwnPath = 0x80000000u;  // `where` is a place in paths_
  struct Entry {
    uint32_t position;
    uint32_t where;  // the plan's node, or kOwnPath and a place in paths_
    uint32_t reason;
  };
  std::shared_ptr<const FolderPlan> plan_;
  std::vector<Entry> entries_;
  std::vector<std::string> reasons_;
  std::vector<Text> paths_;
};

}  // namespace dirloom
