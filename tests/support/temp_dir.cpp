/*
 * Makes the test sandbox folders. The constructor creates a uniquely named folder under the system
 * temporary folder. The helpers turn UTF-8 relative paths into paths under it and into the
 * program's native text. The destructor gives back owner permissions before removing the whole
 * tree. Also holds checks for whether a path is a real folder rather than a link, and whether the
 * process runs as root.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <random>
#include <stdexcept>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace dirloom::testing {

namespace fs = std::filesystem;

namespace {

// A path from UTF-8 text, whatever the system's narrow encoding is.
fs::path FromUtf8Path(std::string_view utf8) {
  // Going through u8string makes the bytes read as UTF-8 rather than in the narrow system
  // encoding.
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

TempDir::TempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate =
        fs::temp_directory_path() / ("dirloom-test-" + std::to_string(random()));
    // create_directory returns false when the candidate already exists, so a name clash just draws
    // another number; after 100 clashes construction throws.
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no temporary folder could be made");
}

TempDir::~TempDir() {
  // Every error goes into one ignored code so the destructor never throws, even when parts of the
  // tree cannot be reached.
  std::error_code ignored;
  // Give back write permission that a test took away, so everything can be removed.
  for (auto it = fs::recursive_directory_iterator(
           path_, fs::directory_options::skip_permission_denied, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    // Links are skipped so that permission changes do not pass through them to files outside the
    // folder.
    if (!it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  // The iterator does not visit the root itself, so its permission is given back separately.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

fs::path TempDir::operator/(std::string_view relative) const {
  return path_ / FromUtf8Path(relative);
}

Text TempDir::Native(std::string_view relative) const {
  fs::path full = relative.empty() ? path_ : *this / relative;
  // Turns any "/" from the relative part into the native separator, so "a/b" becomes "a\b" on
  // Windows.
  full.make_preferred();
  const std::u8string utf8 = full.u8string();
  return FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

Text TempDir::Write(std::string_view relative, std::string_view bytes) const {
  const fs::path full = *this / relative;
  fs::create_directories(full.parent_path());
  // Binary mode writes the bytes unchanged, with no newline translation.
  std::ofstream(full, std::ios::binary).write(bytes.data(), bytes.size());
  return Native(relative);
}

Text TempDir::MakeFolder(std::string_view relative) const {
  fs::create_directories(*this / relative);
  return Native(relative);
}

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a link to a folder counts as not a folder.
  return fs::is_directory(fs::symlink_status(path, ignored));
}

bool RunningAsRoot() {
#ifdef _WIN32
  return false;
#else
  return geteuid() == 0;
#endif
}

}  // namespace dirloom::testing
