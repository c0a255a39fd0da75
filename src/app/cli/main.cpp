#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "platform/native_file_system.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  dirloom::NativeFileSystem fs;
  return dirloom::RunCli(args, fs, std::cout, std::cerr);
}
