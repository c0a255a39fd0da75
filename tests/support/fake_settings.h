/*
 * Keeps settings in a map keyed by app, section and key, so a test can preload values or read back
 * what the code under test saved.
 */
#pragma once

#include <map>
#include <tuple>

#include "platform/settings_store.h"

namespace dirloom::testing {

// A settings store in memory that remembers every value saved.
class FakeSettings : public SettingsStore {
 public:
  using Key = std::tuple<Text, Text, Text>;

  Text Get(const Text& app, const Text& section, const Text& key,
           const Text& default_value) override {
    // A missing triple yields the caller's default and adds nothing to the map, while Save
    // overwrites any earlier value for the same triple.
    const auto found = values.find({app, section, key});
    return found == values.end() ? default_value : found->second;
  }
  void Save(const Text& app, const Text& section, const Text& key, const Text& value) override {
    values[{app, section, key}] = value;
  }

  std::map<Key, Text> values;
};

}  // namespace dirloom::testing
