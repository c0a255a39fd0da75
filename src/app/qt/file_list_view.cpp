#include "app/qt/file_list_view.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

#include "app/qt/look.h"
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

FileListView::FileListView(QWidget* parent) : QTableView(parent) {
  setModel(&model_);
  // Rows as a list shows them: no grid, no row numbers, one line each, Tab leaves the list.
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  // Every row has the same height, so a hundred thousand entries lay out at once.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  FitRowsToFont();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideNone);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setSectionsMovable(false);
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
  horizontalHeader()->resizeSection(model_.columnCount() - 1, width);
}

// A row is as high as the items' own style makes a line of text, as in a plain list.
void FileListView::FitRowsToFont() {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("X");
  verticalHeader()->setDefaultSectionSize(
      style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

void FileListView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    FitRowsToFont();
  }
}

void FileListView::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(event->key(), event->modifiers());
  QTableView::keyPressEvent(event);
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
  QTableView::paintEvent(event);
  if (hasFocus() && !currentIndex().isValid()) PaintFocusOutline(viewport());
}

// The view repaints only the rows that changed; the outline runs round the whole viewport,
// so it goes, or comes, with a repaint of all of it.
void FileListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid() != previous.isValid()) viewport()->update();
}

// Home and End go to the first and last entry, as in any list, not to the first and last
// column of the row.
QModelIndex FileListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
  return QTableView::moveCursor(action, modifiers);
}

}  // namespace dirloom
