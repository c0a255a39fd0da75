#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace dirloom {

// The ordered list of folder-list files the user builds. Entries are path texts, stored
// exactly as the adding command built them; duplicates are allowed; positions count from 1.
// The window's list control implements it; commands see only this.
class FileList {
 public:
  virtual ~FileList() = default;

  virtual void Append(Text path) = 0;
  virtual size_t Count() const = 0;
  // Position 1..Count().
  virtual Text ItemText(size_t position) const = 0;
  // The position of the entry the user last selected, if any.
  virtual std::optional<size_t> SelectedPosition() const = 0;
  // Removes the entry at position 1..Count(); the entries after it move up.
  virtual void Remove(size_t position) = 0;
  virtual void Clear() = 0;

  // Every entry's text, in order: what the creation run reads.
  std::vector<Text> Texts() const {
    std::vector<Text> texts;
    texts.reserve(Count());
    for (size_t i = 1; i <= Count(); ++i) texts.push_back(ItemText(i));
    return texts;
  }

 protected:
  // Raises std::out_of_range unless `position` is 1..Count().
  void CheckPosition(size_t position) const {
    if (position == 0 || position > Count()) throw std::out_of_range("no such entry");
  }
};

// A file list held in memory, for the command-line program, the window's list control and
// tests.
class MemoryFileList : public FileList {
 public:
  void Append(Text path) override { entries_.push_back(std::move(path)); }
  size_t Count() const override { return entries_.size(); }
  Text ItemText(size_t position) const override { return entries_.at(position - 1); }
  std::optional<size_t> SelectedPosition() const override { return selected_; }
  void Remove(size_t position) override {
    CheckPosition(position);
    entries_.erase(entries_.begin() + static_cast<long>(position - 1));
  }
  void Clear() override { entries_.clear(); }

  void Select(std::optional<size_t> position) { selected_ = position; }
  const std::vector<Text>& entries() const { return entries_; }

 private:
  std::vector<Text> entries_;
  std::optional<size_t> selected_;
};

}  // namespace dirloom
