#pragma once

// The file system adapter of the platform being built for.
#ifdef _WIN32
#include "platform/windows/windows_file_system.h"
namespace dirloom {
using NativeFileSystem = WindowsFileSystem;
}
#else
#include "platform/posix/posix_file_system.h"
namespace dirloom {
using NativeFileSystem = PosixFileSystem;
}
#endif
