#pragma once

#include <QUrl>

#include "platform/shell.h"

namespace dirloom {

// Opens documents, folders and web addresses with their default program, never waiting.
class QtShell : public Shell {
 public:
  bool Open(const Text& target, const Text& working_folder) override;
};

// A web address ("https://...", "file:///...#About") as it is; anything else is a local
// path ("C:\a\b.html", "/a/b.html", "b.html").
QUrl TargetUrl(const Text& target);

}  // namespace dirloom
