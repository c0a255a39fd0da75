// Appends 100,000 entries to the window's real list control, one at a time as a folder
// scan does, then repaints it; prints the time of each phase. Runs on any Qt platform
// (QT_QPA_PLATFORM=offscreen without a display).
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "app/qt/file_list_view.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
  dirloom::FileListView view;
  view.AddColumn(QStringLiteral("Text File(s)"), 467);
  view.resize(520, 121);
  view.show();
  QApplication::processEvents();

  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < entries; ++i) {
    view.Append(u"/home/ann/lists/project-" + dirloom::ToText(i) + u"/folders.txt");
  }
  const qint64 append_ms = clock.elapsed();
  view.scrollToBottom();
  view.repaint();
  QApplication::processEvents();
  const qint64 total_ms = clock.elapsed();
  std::printf("appended %d entries in %lld ms; appended and repainted in %lld ms (target < 1000)\n",
              entries, static_cast<long long>(append_ms), static_cast<long long>(total_ms));
  return total_ms < 1000 ? 0 : 1;
}
