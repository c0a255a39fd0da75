#include "platform/write_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/failure.h"
#include "platform/posix/errno_message.h"
#include "platform/posix/unique_fd.h"

namespace dirloom {
namespace {

[[noreturn]] void Fail(const Text& path, int error) {
  throw Failure(u"Cannot write \"" + path + u"\": " + ErrnoText(error));
}

// The new file, hidden beside the target so that it lands on the same file system and the
// rename that puts it in place cannot half happen. Returns its descriptor.
int OpenTemporary(const std::string& target, std::string* temporary) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  for (int attempt = 0;; ++attempt) {
    *temporary = folder + "." + name + "." + std::to_string(getpid()) + "-" +
                 std::to_string(attempt) + ".part";
    const int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(fd) == 0;
}

// Puts the written file in place: 0 when done, else the error (EEXIST: a file is there
// and was not to be replaced). A hard link, unlike a rename, never takes the place of a file
// that appeared meanwhile; where the file system has no links, a look and a rename do.
int PutInPlace(const std::string& temporary, const std::string& target, bool replace) {
  if (!replace) {
    if (link(temporary.c_str(), target.c_str()) == 0) {
      unlink(temporary.c_str());
      return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS && errno != EMLINK) return errno;
    struct stat st;
    if (lstat(target.c_str(), &st) == 0) return EEXIST;
  }
  return rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

WriteOutcome WriteFileSafely(const Text& path, std::string_view bytes, bool replace) {
  if (HasNul(path)) throw Failure(u"Cannot write the file: its path holds a NUL character.");
  const std::string target = ToUtf8(path);
  std::string temporary;
  UniqueFd fd(OpenTemporary(target, &temporary));
  if (!fd.valid()) Fail(path, errno);
  int error = WriteAll(fd.get(), bytes) ? 0 : errno;
  if (fd.Close() != 0 && error == 0) error = errno;
  if (error == 0) error = PutInPlace(temporary, target, replace);
  if (error == 0) return WriteOutcome::kWritten;
  unlink(temporary.c_str());
  if (error == EEXIST && !replace) return WriteOutcome::kExists;
  Fail(path, error);
}

}  // namespace dirloom
