// Reference: one mkdir() per line of an LF list, parents made when mkdir says ENOENT.
// -s: stat() first and skip folders that exist. -n: stat() only, create nothing (the
// floor for a dry run). Usage: mkdir_loop [-s|-n] LIST
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Walk up while the parent is missing, then come back down.
static void MakePath(char *path, size_t len) {
  if (mkdir(path, 0777) == 0 || errno != ENOENT) return;
  size_t cut = len;
  while (cut > 0 && path[cut - 1] != '/') --cut;
  if (cut <= 1) return;
  path[cut - 1] = '\0';
  MakePath(path, cut - 1);
  path[cut - 1] = '/';
  mkdir(path, 0777);
}

static char *ReadAll(const char *name, size_t *size) {
  int fd = open(name, O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return NULL;
  char *data = malloc(st.st_size + 1);
  size_t got = 0;
  ssize_t n;
  while (got < (size_t)st.st_size && (n = read(fd, data + got, st.st_size - got)) > 0) got += n;
  close(fd);
  data[got] = '\0';
  *size = got;
  return data;
}

int main(int argc, char **argv) {
  int stat_first = 0, stat_only = 0;
  if (argc == 3 && strcmp(argv[1], "-s") == 0) stat_first = 1;
  if (argc == 3 && strcmp(argv[1], "-n") == 0) stat_only = 1;
  if (argc != 2 && !stat_first && !stat_only) {
    fprintf(stderr, "usage: mkdir_loop [-s|-n] LIST\n");
    return 64;
  }
  size_t size;
  char *data = ReadAll(argv[argc - 1], &size);
  if (data == NULL) {
    perror(argv[argc - 1]);
    return 1;
  }
  long missing = 0;
  for (char *line = data; line < data + size;) {
    char *end = memchr(line, '\n', data + size - line);
    if (end == NULL) end = data + size;
    *end = '\0';
    const size_t len = end - line;
    if (len > 0) {
      struct stat st;
      if (stat_first || stat_only) {
        if (stat(line, &st) == 0 && S_ISDIR(st.st_mode)) {
          line = end + 1;
          continue;
        }
        ++missing;
      }
      if (!stat_only) MakePath(line, len);
    }
    line = end + 1;
  }
  if (stat_only) printf("%ld\n", missing);
  free(data);
  return 0;
}
