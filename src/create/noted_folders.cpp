#include "create/noted_folders.h"

#include "platform/folder_rules.h"

namespace dirloom {
namespace {

bool IsNativeSeparator(char16_t c) {
#ifdef _WIN32
  return c == u'\\' || c == u'/';
#else
  return c == u'/';
#endif
}

uint64_t Hash(uint32_t parent, TextView name) {
  uint64_t hash = 0xcbf29ce484222325ull ^ (uint64_t{parent} * 0x9E3779B97F4A7C15ull);
  for (const char16_t c : name) hash = (hash ^ NameKey(c)) * 0x100000001B3ull;
  return hash ^ (hash >> 29);
}

// Calls `visit` with each name of `path` (an empty first one for a leading separator) and
// whether it is the last; stops when `visit` returns false.
template <typename Visit>
void ForEachName(TextView path, Visit visit) {
  size_t end = path.size();
  while (end > 0 && IsNativeSeparator(path[end - 1])) --end;  // "C:\" is "C:", "/" is ""
  size_t start = 0;
  while (start <= end) {
    size_t stop = start;
    while (stop < end && !IsNativeSeparator(path[stop])) ++stop;
    if (!visit(path.substr(start, stop - start), stop >= end)) return;
    start = stop + 1;
  }
}

}  // namespace

bool NotedFolders::NameIs(const Node& node, TextView name) const {
  const char16_t* stored = names_.data() + (node.name & ~kNotedBit);
  if (stored[0] != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (NameKey(stored[i + 1]) != NameKey(name[i])) return false;
  }
  return true;
}

uint32_t NotedFolders::Child(uint32_t parent, TextView name) const {
  if (slots_.empty()) return 0;
  const size_t mask = slots_.size() - 1;
  for (size_t slot = Hash(parent, name) & mask;; slot = (slot + 1) & mask) {
    const uint32_t node = slots_[slot];
    if (node == 0) return 0;
    if (nodes_[node].parent == parent && NameIs(nodes_[node], name)) return node;
  }
}

void NotedFolders::Grow() {
  std::vector<uint32_t> slots(slots_.empty() ? 1024 : slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (uint32_t node = 1; node < nodes_.size(); ++node) {
    const char16_t* stored = names_.data() + (nodes_[node].name & ~kNotedBit);
    size_t slot = Hash(nodes_[node].parent, TextView(stored + 1, stored[0])) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = node;
  }
  slots_.swap(slots);
}

uint32_t NotedFolders::AddChild(uint32_t parent, TextView name) {
  if ((nodes_.size() + 1) * 4 > slots_.size() * 3) Grow();  // at most three quarters full
  const auto node = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({parent, static_cast<uint32_t>(names_.size())});
  names_.push_back(static_cast<char16_t>(name.size()));
  names_.insert(names_.end(), name.begin(), name.end());
  const size_t mask = slots_.size() - 1;
  size_t slot = Hash(parent, name) & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = node;
  return node;
}

NotedFolders::Found NotedFolders::Find(TextView path) const {
  uint32_t node = 0;
  bool below_noted = false;
  ForEachName(path, [&](TextView name, bool) {
    below_noted = below_noted || (nodes_[node].name & kNotedBit);
    node = Child(node, name);
    return node != 0;
  });
  if (node != 0 && (nodes_[node].name & kNotedBit)) return Found::kNoted;
  return below_noted ? Found::kBelowNoted : Found::kNotNoted;
}

bool NotedFolders::Note(TextView path) {
  uint32_t node = 0;
  bool fits = true;
  ForEachName(path, [&](TextView name, bool) {
    if (name.size() > 0xFFFF || names_.size() + name.size() >= kNotedBit) return fits = false;
    const uint32_t child = Child(node, name);
    node = child != 0 ? child : AddChild(node, name);
    return true;
  });
  if (!fits || (nodes_[node].name & kNotedBit)) return false;
  nodes_[node].name |= kNotedBit;
  ++noted_;
  return true;
}

}  // namespace dirloom
