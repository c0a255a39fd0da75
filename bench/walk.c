// Reference: breadth-first walk that prints every regular file whose name matches a
// pattern, letters in either case. Usage: walk PATTERN DIR
#define _GNU_SOURCE  // for FNM_CASEFOLD
#include <dirent.h>
#include <fnmatch.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: walk PATTERN DIR\n");
    return 64;
  }
  // The queue holds heap copies of folder paths: entries before head are visited, count is how
  // many were added, and capacity doubles when full (1024, then 2048).
  size_t head = 0, count = 1, capacity = 1024;
  char **queue = malloc(capacity * sizeof *queue);
  queue[0] = strdup(argv[2]);
  char path[4096];
  // New subfolders join the tail while folders leave from head, so the walk goes breadth-first and
  // ends once every queued folder has been read.
  while (head < count) {
    char *folder = queue[head++];
    DIR *dir = opendir(folder);
    if (dir != NULL) {
      struct dirent *entry;
      while ((entry = readdir(dir)) != NULL) {
        const char *name = entry->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        snprintf(path, sizeof path, "%s/%s", folder, name);
        unsigned char type = entry->d_type;
        // When readdir gives no type, lstat decides without following links; anything neither
        // folder nor regular file becomes DT_LNK and is passed over.
        if (type == DT_UNKNOWN) {
          struct stat st;
          if (lstat(path, &st) != 0) continue;
          type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
        }
        if (type == DT_DIR) {
          if (count == capacity) queue = realloc(queue, (capacity *= 2) * sizeof *queue);
          queue[count++] = strdup(path);
        } else if (type == DT_REG && fnmatch(argv[1], name, FNM_CASEFOLD) == 0) {
          puts(path);
        }
      }
      closedir(dir);
    }
    // Each folder path is freed once its entries have been listed.
    free(folder);
  }
  free(queue);
  return 0;
}
