/*
 * Keeps a set of noted folder paths as a tree of nodes, each a parent number and a name stored in
 * an arena of fixed blocks. Note splits a path into names with ForEachName and walks or extends
 * the tree one name at a time through Child and AddChild; Find walks the same way but adds
 * nothing. Child and AddChild share one linear-probing table keyed by a hash of (parent, name),
 * and Grow rebuilds that table from the nodes before it would pass three quarters full. Names
 * compare through NameKey, both in the hash and in NameIs, so names the system takes as one find
 * the same node.
 */
#include "create/noted_folders.h"

#include "platform/folder_rules.h"

namespace dirloom {
namespace {

// No system takes a longer name, so its length fits the one byte that leads it.
constexpr size_t kMaxName = 255;

bool IsNativeSeparator(char16_t c) {
#ifdef _WIN32
  return c == u'\\' || c == u'/';
#else
  return c == u'/';
#endif
}

// The parent number goes in first, then each unit's NameKey, so names that NameKey makes equal
// under one parent always start probing at the same slot; the closing shift folds high bits into
// the low ones the table mask keeps.
uint64_t Hash(uint32_t parent, TextView name) {
  uint64_t hash = 0xcbf29ce484222325ull ^ (uint64_t{parent} * 0x9E3779B97F4A7C15ull);
  for (const char16_t c : name) hash = (hash ^ NameKey(c)) * 0x100000001B3ull;
  return hash ^ (hash >> 29);
}

// Calls `visit` with each name of `path` (an empty first one for a leading separator)
// until it returns false.
template <typename Visit>
void ForEachName(TextView path, Visit visit) {
  // Trailing separators are cut first, then each name runs to the next separator: "/a/b" visits
  // "", "a", "b"; "a//b" visits "a", "", "b"; "/" alone visits one empty name.
  size_t end = path.size();
  while (end > 0 && IsNativeSeparator(path[end - 1])) --end;  // "C:\" is "C:", "/" is ""
  size_t start = 0;
  while (start <= end) {
    size_t stop = start;
    while (stop < end && !IsNativeSeparator(path[stop])) ++stop;
    if (!visit(path.substr(start, stop - start))) return;
    start = stop + 1;
  }
}

// A wide name holds each unit as two bytes, low byte first, as AddChild writes them; any other
// name holds one byte a unit.
char16_t UnitAt(const uint8_t* units, bool wide, size_t i) {
  return wide ? static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8)) : units[i];
}

}  // namespace

const uint8_t* NotedFolders::Stored(const Node& node) const {
  // The place is a byte offset across all blocks: the block number times kBlockSize, plus the
  // offset inside that block.
  const size_t place = node.name & kPlaceMask;
  return blocks_[place / kBlockSize].get() + place % kBlockSize;
}

bool NotedFolders::NameIs(const Node& node, TextView name) const {
  const uint8_t* stored = Stored(node);
  // The leading byte is the length in units, so names of different lengths are rejected before any
  // unit is read.
  if (stored[0] != name.size()) return false;
  const bool wide = node.name & kWideBit;
  for (size_t i = 0; i < name.size(); ++i) {
    if (NameKey(UnitAt(stored + 1, wide, i)) != NameKey(name[i])) return false;
  }
  return true;
}

void NotedFolders::NameOf(const Node& node, Text* name) const {
  const uint8_t* stored = Stored(node);
  name->resize(stored[0]);
  for (size_t i = 0; i < name->size(); ++i)
    (*name)[i] = UnitAt(stored + 1, node.name & kWideBit, i);
}

uint32_t NotedFolders::Child(uint32_t parent, TextView name) const {
  // Before the first AddChild there is no table, so every lookup misses.
  if (slots_.empty()) return 0;
  const size_t mask = slots_.size() - 1;
  // The table's size is a power of two, so the mask wraps the probe. The loop ends because Grow
  // keeps a quarter of the slots free, and reaching a free slot means there is no such child.
  for (size_t slot = Hash(parent, name) & mask;; slot = (slot + 1) & mask) {
    const uint32_t node = slots_[slot];
    if (node == 0) return 0;
    if (nodes_[node].parent == parent && NameIs(nodes_[node], name)) return node;
  }
}

void NotedFolders::Grow() {
  // The table starts at 1024 slots and doubles. Every node from 1 is placed again from its stored
  // name; node 0 is never in the table.
  std::vector<uint32_t> slots(slots_.empty() ? 1024 : slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  Text name;
  for (uint32_t node = 1; node < nodes_.size(); ++node) {
    NameOf(nodes_[node], &name);
    size_t slot = Hash(nodes_[node].parent, name) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = node;
  }
  slots_.swap(slots);
}

uint32_t NotedFolders::AddChild(uint32_t parent, TextView name) {
  bool wide = false;
  for (const char16_t c : name) wide |= c > 0xFF;
  // A name is stored as a length byte, then its units. It takes one byte a unit when every unit is
  // at most 0xFF, else two. Note keeps names to kMaxName units, so a name needs at most 1 + 2 ×
  // 255 = 511 bytes and always fits a fresh block.
  const size_t bytes = 1 + name.size() * (wide ? 2 : 1);
  // block_used_ starts at kBlockSize, so the first name opens the first block. A name never spans
  // two blocks; the end of a block it does not fit stays unused.
  if (block_used_ + bytes > kBlockSize) {
    if ((blocks_.size() + 1) * kBlockSize > kPlaceMask) return 0;  // past what a node can name
    blocks_.push_back(std::make_unique<uint8_t[]>(kBlockSize));
    block_used_ = 0;
  }
  const size_t place = (blocks_.size() - 1) * kBlockSize + block_used_;
  uint8_t* stored = blocks_.back().get() + block_used_;
  block_used_ += bytes;
  stored[0] = static_cast<uint8_t>(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (wide) {
      stored[1 + 2 * i] = static_cast<uint8_t>(name[i] & 0xFF);
      stored[2 + 2 * i] = static_cast<uint8_t>(name[i] >> 8);
    } else {
      stored[1 + i] = static_cast<uint8_t>(name[i]);
    }
  }

  if ((nodes_.size() + 1) * 4 > slots_.size() * 3) Grow();  // at most three quarters full
  // Grow runs before the new node is pushed, so the new node is placed only once, here. With 1024
  // slots, the table grows when nodes_ already holds 768 entries, since 769 × 4 > 3072.
  const auto node = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({parent, static_cast<uint32_t>(place) | (wide ? kWideBit : 0)});
  const size_t mask = slots_.size() - 1;
  size_t slot = Hash(parent, name) & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = node;
  return node;
}

NotedFolders::Found NotedFolders::Find(TextView path) const {
  uint32_t node = 0;
  bool below_noted = false;
  ForEachName(path, [&](TextView name) {
    // Only the nodes above the next name are tested here; the last node's own bit is tested after
    // the walk. With "/a" noted, "/a/b/c" passes "" and "a", sees a's bit, misses "b" and stops,
    // giving kBelowNoted.
    below_noted = below_noted || (nodes_[node].name & kNotedBit);
    node = Child(node, name);
    return node != 0;
  });
  if (node != 0 && (nodes_[node].name & kNotedBit)) return Found::kNoted;
  return below_noted ? Found::kBelowNoted : Found::kNotNoted;
}

bool NotedFolders::Note(TextView path) {
  uint32_t node = 0;
  ForEachName(path, [&](TextView name) {
    // A name too long to store ends the walk with node 0, so nothing is noted; nodes already added
    // for earlier names stay in the tree, unnoted.
    if (name.size() > kMaxName) return node = 0, false;
    const uint32_t child = Child(node, name);
    node = child != 0 ? child : AddChild(node, name);
    return node != 0;
  });
  // A path already noted returns false and is not counted again, so size() counts each folder
  // once.
  if (node == 0 || (nodes_[node].name & kNotedBit)) return false;
  nodes_[node].name |= kNotedBit;
  ++noted_;
  return true;
}

}  // namespace dirloom
