#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "create/list_path.h"
#include "platform/text.h"

namespace dirloom {

// What a run is to make: every folder its lines name, and the folders on their way, each
// once, as a tree of (parent, name) nodes under the system's name comparison (regardless of
// case on Windows). A node remembers the list position where it is first named (or, until
// a line names it, first passed through), so failures come out in list order. Kept small:
// names share one arena (a byte a character when the name allows it) and are found through
// one open-addressing table, some twenty bytes a folder, so a plan of a million folders
// fits beside the list's own text.
class FolderPlan {
 public:
  // Node 0 stands above every root; nodes are numbered in the order lines first reach them,
  // so a parent always comes before its children.
  static constexpr uint32_t kTop = 0;

  // Adds the folder of a resolved line (status kOk) and its parents, down from the root of
  // `resolved`. False when a name cannot be kept: longer than any system allows, or past
  // the half gigabyte of names one plan holds (the line is then refused, as a name too long).
  bool Add(const PathResolver::Result& resolved, uint32_t position);
  // Makes room for about `folders` folders at once: a plan grown step by step would hold
  // its old room and its new one at the same time, over and over.
  void Reserve(size_t folders);
  // Frees the lookup table once every line is in.
  void Seal();

  size_t size() const { return nodes_.size(); }
  uint32_t parent(uint32_t node) const { return nodes_[node].parent; }
  uint32_t position(uint32_t node) const { return nodes_[node].position; }
  bool listed(uint32_t node) const { return nodes_[node].name & kListedBit; }
  // A root (a drive, "/", the folder of a mapped drive) is never made, only looked at.
  bool is_root(uint32_t node) const { return nodes_[node].name & kRootBit; }
  // Why nothing can be made below the root `node` when it is not there.
  std::string MissingRootReason(uint32_t node) const;

  void NameOf(uint32_t node, Text* name) const;
  // The full native path; a root written alone keeps its separator ("/", "C:\").
  void PathOf(uint32_t node, Text* path) const;
  // Where the last path built with a cursor leaves its parent's part.
  struct PathCursor {
    uint32_t parent = kTop;
    size_t prefix = 0;
  };
  // The same for folders taken one after another, siblings mostly: `path` is the one the
  // cursor's last call filled, untouched since, and only the part that differs is written.
  void PathOf(uint32_t node, Text* path, PathCursor* cursor) const;

 private:
  struct Node {
    uint32_t parent;
    uint32_t name;  // the name's place in the arena, and the bits below
    uint32_t position;
  };
  struct Root {
    uint32_t node;
    char16_t drive;
    bool mapped;
  };
  static constexpr uint32_t kListedBit = 0x80000000u;
  static constexpr uint32_t kWideBit = 0x40000000u;  // stored as UTF-16 units, not bytes
  static constexpr uint32_t kRootBit = 0x20000000u;
  static constexpr uint32_t kPlaceMask = kRootBit - 1;
  // The arena grows by blocks that never move, so it never needs room for a copy of itself.
  static constexpr size_t kBlockSize = size_t{1} << 20;

  void CopyName(const Node& node, char16_t* out) const;
  uint32_t Child(uint32_t parent, TextView name) const;
  uint32_t AddChild(uint32_t parent, TextView name, uint32_t position);
  bool NameIs(const Node& node, TextView name) const;
  const uint8_t* Stored(const Node& node) const;
  void Grow(size_t slots);

  std::vector<Node> nodes_ = {Node{0, 0, 0}};
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  size_t block_used_ = kBlockSize;  // of the last block
  std::vector<uint32_t> slots_;     // node numbers; 0 marks a free slot
  std::vector<Root> roots_;
  // The line added last, and the folders on its way, each with where its name ends.
  struct LastName {
    size_t end;
    uint32_t node;
    bool past_root;
  };
  struct {
    Text path;
    size_t root = 0;
    char16_t drive = 0;
    bool mapped = false;
    std::vector<LastName> names;
  } last_;
};

}  // namespace dirloom
