#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace dirloom {

// A set of folders by full native path, kept small: a tree of (parent, name) nodes whose
// names share one arena (a byte a character when the name allows it), found through one
// open-addressing table. A dry run over a million new folders keeps some twenty-five bytes
// a folder, not a string of its whole path. Names compare as the system compares them
// (regardless of case on Windows).
class NotedFolders {
 public:
  enum class Found {
    kNoted,
    kBelowNoted,  // inside a noted folder, so nothing real can be there
    kNotNoted,
  };

  Found Find(TextView path) const;
  // Notes the folder; false when it was noted already, or when it cannot be kept (a name
  // longer than any system allows, or past what the arena can address).
  bool Note(TextView path);
  size_t size() const { return noted_; }

 private:
  struct Node {
    uint32_t parent;
    uint32_t name;  // the name's place in the arena, and the two bits below
  };
  static constexpr uint32_t kNotedBit = 0x80000000u;
  static constexpr uint32_t kWideBit = 0x40000000u;  // stored as UTF-16 units, not bytes
  static constexpr uint32_t kPlaceMask = kWideBit - 1;
  // The arena grows by blocks that never move, so it never needs room for a copy of itself.
  static constexpr size_t kBlockSize = size_t{1} << 20;

  uint32_t Child(uint32_t parent, TextView name) const;
  uint32_t AddChild(uint32_t parent, TextView name);
  bool NameIs(const Node& node, TextView name) const;
  void NameOf(const Node& node, Text* name) const;
  const uint8_t* Stored(const Node& node) const;
  void Grow();

  std::vector<Node> nodes_ = {Node{0, 0}};  // node 0 is above every root
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  size_t block_used_ = kBlockSize;  // of the last block
  std::vector<uint32_t> slots_;     // node numbers; 0 marks a free slot
  size_t noted_ = 0;
};

}  // namespace dirloom
