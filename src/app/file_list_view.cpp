/*
 * Wraps a single-column, read-only tree view around its own model as a flat list of text entries
 * addressed by 1-based positions. Key presses, drag movement and drops are passed on as signals,
 * so the window's handlers decide what happens; only drags that carry URLs are accepted.
 */
#include "app/file_list_view.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <stdexcept>

namespace dirloom {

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
  // Long names are not shortened with an ellipsis. Because the last section does not stretch, a
  // wide column scrolls sideways instead.
  setTextElideMode(Qt::ElideNone);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
}

void FileListView::Append(const Text& path) { model_.Append(path); }

size_t FileListView::Count() const { return model_.entries().size(); }

Text FileListView::ItemText(size_t position) const {
  // Position 1 is the model's entry 0. A position of 0, or anything past Count(), throws, so an
  // empty list rejects every position.
  if (position == 0 || position > Count()) throw std::out_of_range("no such entry");
  return model_.entries()[position - 1];
}

std::optional<size_t> FileListView::SelectedPosition() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return std::nullopt;
  // Row 0 comes back as position 1, matching ItemText and Remove.
  return static_cast<size_t>(current.row()) + 1;
}

void FileListView::Remove(size_t position) {
  if (position == 0 || position > Count()) throw std::out_of_range("no such entry");
  model_.Remove(position - 1);
}

void FileListView::Clear() { model_.Clear(); }

void FileListView::AddColumn(const QString& heading, int width) {
  model_.AddColumn(heading);
  header()->resizeSection(model_.columnCount() - 1, width);
}

void FileListView::keyPressEvent(QKeyEvent* event) {
  // The signal is emitted before the base handling, so listeners see every key, Delete included,
  // even one the tree view then acts on.
  emit KeyDown(event->key(), event->modifiers());
  QTreeView::keyPressEvent(event);
}

// Dragged files and folders are taken by the window's drop handlers, not by the view's own
// item moving.
void FileListView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
  emit DraggedOver(event);
}

// The base handler is not called, so the view never moves or inserts items itself.
void FileListView::dropEvent(QDropEvent* event) { emit Dropped(event); }

}  // namespace dirloom
