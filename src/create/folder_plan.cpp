#include "create/folder_plan.h"

#include <algorithm>
#include <cstring>

#include "platform/folder_rules.h"
#include "platform/native_path.h"

namespace dirloom {
namespace {

// No system takes a longer name, so its length fits the one byte that leads it.
constexpr size_t kMaxName = 255;

uint64_t Hash(uint32_t parent, TextView name) {
  uint64_t hash = 0xcbf29ce484222325ull ^ (uint64_t{parent} * 0x9E3779B97F4A7C15ull);
  for (const char16_t c : name) hash = (hash ^ NameKey(c)) * 0x100000001B3ull;
  return hash ^ (hash >> 29);
}

// Calls `visit` with each name of `path` from `start` on (an empty first one for a leading
// separator) and where it ends, until it returns false.
template <typename Visit>
void ForEachName(TextView path, size_t start, Visit visit) {
  size_t end = path.size();
  while (end > 0 && IsNativeSeparator(path[end - 1])) --end;  // "C:\" is "C:", "/" is ""
  while (start <= end) {
    size_t stop = start;
    while (stop < end && !IsNativeSeparator(path[stop])) ++stop;
    if (!visit(path.substr(start, stop - start), stop)) return;
    start = stop + 1;
  }
}

char16_t UnitAt(const uint8_t* units, bool wide, size_t i) {
  return wide ? static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8)) : units[i];
}

}  // namespace

const uint8_t* FolderPlan::Stored(const Node& node) const {
  const size_t place = node.name & kPlaceMask;
  return blocks_[place / kBlockSize].get() + place % kBlockSize;
}

bool FolderPlan::NameIs(const Node& node, TextView name) const {
  const uint8_t* stored = Stored(node);
  if (stored[0] != name.size()) return false;
  const bool wide = node.name & kWideBit;
  for (size_t i = 0; i < name.size(); ++i) {
    if (NameKey(UnitAt(stored + 1, wide, i)) != NameKey(name[i])) return false;
  }
  return true;
}

void FolderPlan::CopyName(const Node& node, char16_t* out) const {
  const uint8_t* stored = Stored(node);
  if (node.name & kWideBit) {
    for (size_t i = 0; i < stored[0]; ++i) out[i] = UnitAt(stored + 1, true, i);
  } else {
    std::copy(stored + 1, stored + 1 + stored[0], out);
  }
}

void FolderPlan::NameOf(uint32_t node, Text* name) const {
  name->resize(Stored(nodes_[node])[0]);
  CopyName(nodes_[node], name->data());
}

void FolderPlan::PathOf(uint32_t node, Text* path) const {
  size_t length = 0;
  for (uint32_t n = node; n != kTop; n = nodes_[n].parent) length += Stored(nodes_[n])[0] + 1;
  path->assign(length, kNativeSeparator);
  size_t end = length - 1;  // the last separator stays only after a root written alone
  if (nodes_[node].parent != kTop) path->pop_back();
  for (uint32_t n = node; n != kTop; n = nodes_[n].parent) {
    end -= Stored(nodes_[n])[0];
    CopyName(nodes_[n], path->data() + end);
    if (end > 0) --end;
  }
}

void FolderPlan::PathOf(uint32_t node, Text* path, PathCursor* cursor) const {
  const uint32_t parent = nodes_[node].parent;
  const size_t name = Stored(nodes_[node])[0];
  // Below a parent, a path is the parent's part and then the name: from one sibling to the
  // next, only the name changes.
  if (parent == kTop || parent != cursor->parent) {
    PathOf(node, path);
    cursor->parent = parent;
    cursor->prefix = path->size() - name;
    return;
  }
  path->resize(cursor->prefix + name);
  CopyName(nodes_[node], path->data() + cursor->prefix);
}

std::string FolderPlan::MissingRootReason(uint32_t node) const {
  const auto root =
      std::find_if(roots_.begin(), roots_.end(), [node](const Root& r) { return r.node == node; });
  Text text;
  PathOf(node, &text);
  const std::string path = ToUtf8(text);
  if (root == roots_.end() || root->drive == 0) return path + " cannot be reached";
  const std::string drive(1, static_cast<char>(root->drive));
  if (root->mapped) return "the folder of drive " + drive + ": is missing: " + path;
  return "drive " + drive + ": does not exist";
}

uint32_t FolderPlan::Child(uint32_t parent, TextView name) const {
  if (slots_.empty()) return 0;
  const size_t mask = slots_.size() - 1;
  for (size_t slot = Hash(parent, name) & mask;; slot = (slot + 1) & mask) {
    const uint32_t node = slots_[slot];
    if (node == 0) return 0;
    if (nodes_[node].parent == parent && NameIs(nodes_[node], name)) return node;
  }
}

void FolderPlan::Reserve(size_t folders) {
  folders += folders / 16 + 64;  // and the parents of a list of leaves, mostly
  if (folders > nodes_.capacity()) nodes_.reserve(folders);
  size_t slots = 1024;
  while (folders * 4 > slots * 3) slots *= 2;
  if (slots > slots_.size()) Grow(slots);
}

void FolderPlan::Grow(size_t size) {
  std::vector<uint32_t> slots;
  slots_.clear();  // its room goes before the new table takes its own
  slots_.shrink_to_fit();
  slots.assign(size, 0);
  const size_t mask = slots.size() - 1;
  Text name;
  for (uint32_t node = 1; node < nodes_.size(); ++node) {
    NameOf(node, &name);
    size_t slot = Hash(nodes_[node].parent, name) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = node;
  }
  slots_.swap(slots);
}

uint32_t FolderPlan::AddChild(uint32_t parent, TextView name, uint32_t position) {
  bool wide = false;
  for (const char16_t c : name) wide |= c > 0xFF;
  const size_t bytes = 1 + name.size() * (wide ? 2 : 1);
  if (block_used_ + bytes > kBlockSize) {
    if ((blocks_.size() + 1) * kBlockSize > kPlaceMask) return 0;  // past what a node can name
    // Not cleared first: names fill it, and the pages they do not reach are never touched.
    blocks_.push_back(std::make_unique_for_overwrite<uint8_t[]>(kBlockSize));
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

  if ((nodes_.size() + 1) * 4 > slots_.size() * 3) {  // at most three quarters full
    Grow(slots_.empty() ? 1024 : slots_.size() * 2);
  }
  // Grown by a quarter rather than doubled: a plan of a million folders would otherwise
  // hold twice its room for a moment.
  if (nodes_.size() == nodes_.capacity()) nodes_.reserve(nodes_.size() + nodes_.size() / 4 + 64);
  const auto node = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({parent, static_cast<uint32_t>(place) | (wide ? kWideBit : 0), position});
  const size_t mask = slots_.size() - 1;
  size_t slot = Hash(parent, name) & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = node;
  return node;
}

bool FolderPlan::Add(const PathResolver::Result& resolved, uint32_t position) {
  const TextView path = resolved.native;
  uint32_t node = kTop;
  bool past_root = false;
  size_t start = 0;
  // Lines next to each other mostly begin with the same folders: as far as a line's text is
  // the one before's, so are its folders, which need not be looked up name by name.
  size_t kept = 0;
  if (resolved.root == last_.root && resolved.drive == last_.drive &&
      resolved.mapped == last_.mapped) {
    // The deepest name of the line before that this line has too, up to a separator.
    for (kept = last_.names.size(); kept > 0; --kept) {
      const LastName& name = last_.names[kept - 1];
      if (name.end <= path.size() &&
          (name.end == path.size() || IsNativeSeparator(path[name.end])) &&
          std::memcmp(path.data(), last_.path.data(), name.end * sizeof(char16_t)) == 0) {
        node = name.node;
        past_root = name.past_root;
        start = name.end + 1;
        break;
      }
    }
  }
  last_.names.resize(kept);
  ForEachName(path, start, [&](TextView name, size_t end) {
    if (past_root && name.empty()) return true;  // "a//b" is "a/b"
    if (name.size() > kMaxName) return node = kTop, false;
    const uint32_t child = Child(node, name);
    node = child != 0 ? child : AddChild(node, name, position);
    if (node == kTop) return false;
    if (!past_root && (end == resolved.root || end + 1 == resolved.root)) {
      past_root = true;
      if (!(nodes_[node].name & kRootBit)) {
        nodes_[node].name |= kRootBit;
        roots_.push_back({node, resolved.drive, resolved.mapped});
      }
    }
    last_.names.push_back({end, node, past_root});
    return true;
  });
  last_.path.assign(path);
  last_.root = resolved.root;
  last_.drive = resolved.drive;
  last_.mapped = resolved.mapped;
  if (node == kTop) {
    last_.names.clear();
    return false;
  }
  if (!(nodes_[node].name & kListedBit)) {
    nodes_[node].name |= kListedBit;
    nodes_[node].position = position;
  }
  return true;
}

void FolderPlan::Seal() {
  std::vector<uint32_t>().swap(slots_);
  last_ = {};
}

}  // namespace dirloom
