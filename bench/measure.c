// Runs a command once and prints "WALL_S CPU_S PEAK_KB STATUS": wall time, processor time
// (user and system, the command and its children), the peak resident memory of its largest
// process, and its exit status. On a busy machine the processor time varies far less than
// the wall time.
// Usage: measure [-i STDIN_FILE] [-o STDOUT_FILE] -- COMMAND [ARG]...
// The command's output goes to /dev/null unless -o names a file.
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char **argv) {
  const char *in = "/dev/null", *out = "/dev/null";
  int i = 1;
  for (; i < argc && strcmp(argv[i], "--") != 0; i += 2) {
    if (i + 1 >= argc) break;
    if (strcmp(argv[i], "-i") == 0) in = argv[i + 1];
    if (strcmp(argv[i], "-o") == 0) out = argv[i + 1];
  }
  if (i + 1 >= argc) {
    fprintf(stderr, "usage: measure [-i FILE] [-o FILE] -- COMMAND [ARG]...\n");
    return 64;
  }
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t child = fork();
  if (child == 0) {
    const int in_fd = open(in, O_RDONLY);
    const int out_fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in_fd < 0 || out_fd < 0) _exit(126);
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    execvp(argv[i + 1], argv + i + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 1;
  clock_gettime(CLOCK_MONOTONIC, &end);
  const double seconds = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
  const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  printf("%.4f %.4f %ld %d\n", seconds, cpu, usage.ru_maxrss,
         WIFEXITED(status) ? WEXITSTATUS(status) : 128);
  return 0;
}
