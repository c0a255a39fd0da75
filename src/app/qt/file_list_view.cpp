#include "app/qt/file_list_view.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include "platform/native_path.h"

namespace dirloom {

std::optional<std::vector<Text>> DroppedPaths(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  std::vector<Text> paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return std::nullopt;
    // A folder may come with a closing separator; the entries join their own.
    paths.push_back(
        TrimClosingSeparators(QDir::toNativeSeparators(url.toLocalFile()).toStdU16String()));
  }
  if (paths.empty()) return std::nullopt;
  return paths;
}

FileListView::FileListView(QWidget* parent) : QTreeView(parent) {
  setModel(&model_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Every row has the same height, so a hundred thousand entries lay out at once.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideNone);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
}

void FileListView::Append(Text path) { model_.Append(std::move(path)); }

size_t FileListView::Count() const { return model_.entries().Count(); }

Text FileListView::ItemText(size_t position) const { return model_.entries().ItemText(position); }

std::optional<size_t> FileListView::SelectedPosition() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return std::nullopt;
  return static_cast<size_t>(current.row()) + 1;
}

void FileListView::Remove(size_t position) {
  // Checked before the view hears of a removal.
  CheckPosition(position);
  model_.Remove(position);
}

void FileListView::Clear() { model_.Clear(); }

void FileListView::AddColumn(const QString& heading, int width) {
  model_.AddColumn(heading);
  header()->resizeSection(model_.columnCount() - 1, width);
}

void FileListView::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(event->key(), event->modifiers());
  QTreeView::keyPressEvent(event);
}

// Dragged files and folders are taken by the window's drop handlers, not by the view's own
// item moving; the window decides at every move whether the list takes them.
void FileListView::dragEnterEvent(QDragEnterEvent* event) { emit DraggedOver(event); }

void FileListView::dragMoveEvent(QDragMoveEvent* event) { emit DraggedOver(event); }

void FileListView::dropEvent(QDropEvent* event) { emit Dropped(event); }

// A focused list with no current row draws no row focus, and the window opens with the focus
// here, before any key is pressed: outline the viewport so that the user sees where it is,
// as a focused text box is outlined.
void FileListView::paintEvent(QPaintEvent* event) {
  QTreeView::paintEvent(event);
  if (!hasFocus() || currentIndex().isValid()) return;
  QPainter painter(viewport());
  const QColor ink = palette().color(QPalette::Highlight);
  const QRect area = viewport()->rect();
  // Each side filled a pixel wide, which a fractional display scale cannot round away as it
  // may a line.
  painter.fillRect(area.left(), area.top(), area.width(), 1, ink);
  painter.fillRect(area.left(), area.bottom(), area.width(), 1, ink);
  painter.fillRect(area.left(), area.top(), 1, area.height(), ink);
  painter.fillRect(area.right(), area.top(), 1, area.height(), ink);
}

}  // namespace dirloom
