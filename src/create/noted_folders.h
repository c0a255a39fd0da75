#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace dirloom {

// A set of folders by full native path, kept small: a tree of (parent, name) nodes whose
// names share one arena, found through one open-addressing table. A dry run over a million
// new folders keeps some thirty bytes a folder, not a string of its whole path. Names
// compare as the system compares them (regardless of case on Windows).
class NotedFolders {
 public:
  enum class Found {
    kNoted,
    kBelowNoted,  // inside a noted folder, so nothing real can be there
    kNotNoted,
  };

  Found Find(TextView path) const;
  // Notes the folder; false when it was noted already (or its name is beyond any system).
  bool Note(TextView path);
  size_t size() const { return noted_; }

 private:
  struct Node {
    uint32_t parent;
    uint32_t name;  // where the name's length, then its units, start in names_
  };
  static constexpr uint32_t kNotedBit = 0x80000000u;

  uint32_t Child(uint32_t parent, TextView name) const;
  uint32_t AddChild(uint32_t parent, TextView name);
  bool NameIs(const Node& node, TextView name) const;
  void Grow();

  std::vector<Node> nodes_ = {Node{0, 0}};  // node 0 is above every root
  std::vector<char16_t> names_;
  std::vector<uint32_t> slots_;  // node numbers; 0 marks a free slot
  size_t noted_ = 0;
};

}  // namespace dirloom
