#include <iostream>
#include <string>
#include <vector>

#include "app/cli/capture_command.h"
#include "app/cli/cli.h"
#include "platform/native_file_system.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// Shows the program's UTF-8 output correctly in a console window for as long as the
// program runs, then gives the console back as it was. Output to a file or pipe is UTF-8
// either way.
class Utf8Console {
 public:
  Utf8Console() : previous_(GetConsoleOutputCP()) {
    if (previous_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    if (previous_ != 0) SetConsoleOutputCP(previous_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT previous_;
};

}  // namespace

// The arguments come as UTF-16, so paths in any script survive, whatever the code page.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    args.push_back(dirloom::ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
  }
  const Utf8Console console;
  // A captured list goes out byte for byte: text mode would make its CR LF CR CR LF.
  if (dirloom::IsCapture(args)) _setmode(_fileno(stdout), _O_BINARY);
  // A list on standard input is read byte for byte, as a list file is.
  _setmode(_fileno(stdin), _O_BINARY);
  std::ios::sync_with_stdio(false);
  dirloom::NativeFileSystem fs;
  dirloom::CliConsole where;
  where.input = &std::cin;
  DWORD mode = 0;
  where.error_is_terminal = GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
  const int status = dirloom::RunCli(args, fs, std::cout, std::cerr, where);
  std::cout.flush();
  return status;
}

#else

#include <unistd.h>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  dirloom::NativeFileSystem fs;
  dirloom::CliConsole where;
  where.error_is_terminal = isatty(STDERR_FILENO) != 0;
  where.input = &std::cin;
  return dirloom::RunCli(args, fs, std::cout, std::cerr, where);
}

#endif
