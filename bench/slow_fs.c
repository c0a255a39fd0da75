// A slow share for the benchmarks: a FUSE file system that passes every call through to a
// folder on the local disk, after waiting a set time, as a network round trip would. It
// serves many calls at once and counts the calls by kind; SIGUSR1 writes the counts to a
// file and starts them again from zero.
//
// Usage: slow_fs BACKING MOUNTPOINT MICROSECONDS CACHE_SECONDS COUNTS_FILE
// CACHE_SECONDS is how long the kernel may keep names and attributes (0: not at all).
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE  // renameat2
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { kLookup, kMkdir, kOpendir, kReaddir, kOther, kKinds };
static const char* const kKindNames[kKinds] = {"lookup", "mkdir", "opendir", "readdir", "other"};
static atomic_long counts[kKinds];
static const char* backing;
static long delay_us;
static double cache_seconds;
static const char* counts_file;

static void Wait(int kind) {
  atomic_fetch_add(&counts[kind], 1);
  struct timespec pause = {delay_us / 1000000, (delay_us % 1000000) * 1000};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

static void Real(char* out, const char* path) { snprintf(out, PATH_MAX, "%s%s", backing, path); }

// Written with write() alone: it runs in a signal handler.
static void PutNumber(int fd, long n) {
  char text[24];
  int at = sizeof text;
  do {
    text[--at] = (char)('0' + n % 10);
    n /= 10;
  } while (n > 0);
  (void)!write(fd, text + at, sizeof text - at);
}

static void DumpCounts(int signal_number) {
  (void)signal_number;
  const int fd = open(counts_file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  for (int kind = 0; kind < kKinds; ++kind) {
    (void)!write(fd, kKindNames[kind], strlen(kKindNames[kind]));
    (void)!write(fd, " ", 1);
    PutNumber(fd, atomic_exchange(&counts[kind], 0));
    (void)!write(fd, "\n", 1);
  }
  close(fd);
}

static void* Init(struct fuse_conn_info* conn, struct fuse_config* config) {
  (void)conn;
  config->entry_timeout = cache_seconds;
  config->attr_timeout = cache_seconds;
  config->negative_timeout = 0;
  return NULL;
}

// Set by a mkdir: the library then looks the new folder up itself, to answer the kernel,
// which a network file system answers in the same round trip as the mkdir.
static _Thread_local int just_made;

static int GetAttr(const char* path, struct stat* st, struct fuse_file_info* info) {
  (void)info;
  char real[PATH_MAX];
  Real(real, path);
  if (just_made) {
    just_made = 0;
  } else {
    Wait(kLookup);
  }
  return lstat(real, st) == 0 ? 0 : -errno;
}

static int MakeDir(const char* path, mode_t mode) {
  char real[PATH_MAX];
  Real(real, path);
  Wait(kMkdir);
  if (mkdir(real, mode) != 0) return -errno;
  just_made = 1;
  return 0;
}

static int OpenDir(const char* path, struct fuse_file_info* info) {
  char real[PATH_MAX];
  Real(real, path);
  Wait(kOpendir);
  DIR* dir = opendir(real);
  if (dir == NULL) return -errno;
  info->fh = (uint64_t)(uintptr_t)dir;
  return 0;
}

static int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset,
                   struct fuse_file_info* info, enum fuse_readdir_flags flags) {
  (void)path, (void)offset, (void)flags;
  Wait(kReaddir);
  DIR* dir = (DIR*)(uintptr_t)info->fh;
  rewinddir(dir);
  for (struct dirent* entry; (entry = readdir(dir)) != NULL;) {
    if (fill(buffer, entry->d_name, NULL, 0, 0)) break;
  }
  return 0;
}

static int ReleaseDir(const char* path, struct fuse_file_info* info) {
  (void)path;
  closedir((DIR*)(uintptr_t)info->fh);
  return 0;
}

static int Access(const char* path, int mask) {
  char real[PATH_MAX];
  Real(real, path);
  Wait(kOther);
  return access(real, mask) == 0 ? 0 : -errno;
}

// For the benchmark's other program, which moves a folder while a run makes folders in it.
static int Rename(const char* from, const char* to, unsigned int flags) {
  char real_from[PATH_MAX];
  char real_to[PATH_MAX];
  Real(real_from, from);
  Real(real_to, to);
  Wait(kOther);
  return renameat2(AT_FDCWD, real_from, AT_FDCWD, real_to, flags) == 0 ? 0 : -errno;
}

static const struct fuse_operations kOperations = {
    .init = Init,
    .getattr = GetAttr,
    .mkdir = MakeDir,
    .opendir = OpenDir,
    .readdir = ReadDir,
    .releasedir = ReleaseDir,
    .access = Access,
    .rename = Rename,
};

int main(int argc, char** argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: slow_fs BACKING MOUNTPOINT MICROSECONDS CACHE_SECONDS COUNTS_FILE\n");
    return 64;
  }
  backing = realpath(argv[1], NULL);
  delay_us = atol(argv[3]);
  cache_seconds = atof(argv[4]);
  counts_file = argv[5];
  signal(SIGUSR1, DumpCounts);
  // Many calls at once, in the foreground (the benchmark stops it), as any user may.
  char* fuse_argv[] = {argv[0], "-f", "-o", "max_threads=64,max_idle_threads=64", argv[2], NULL};
  return fuse_main(5, fuse_argv, &kOperations, NULL);
}
