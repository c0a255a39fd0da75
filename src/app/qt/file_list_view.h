#pragma once

#include <QMimeData>
#include <QTableView>
#include <optional>
#include <vector>

#include "app/qt/file_list_model.h"
#include "filelist/file_list.h"

namespace dirloom {

// The native paths of the files and folders a drag offers, or nothing when it offers
// something else (text, web addresses, anything that is not a local file).
std::optional<std::vector<Text>> DroppedPaths(const QMimeData* data);

// The list control of the main window: a report-style list of the entries, and the file
// list that the commands work on. A table of one column, which is what assistive tools
// should read it as: a flat list, no tree.
class FileListView : public QTableView, public FileList {
  Q_OBJECT

 public:
  explicit FileListView(QWidget* parent = nullptr);

  void Append(Text path) override;
  size_t Count() const override;
  Text ItemText(size_t position) const override;
  std::optional<size_t> SelectedPosition() const override;
  void Remove(size_t position) override;
  void Clear() override;

  // Adds a column with `heading`, `width` pixels wide.
  void AddColumn(const QString& heading, int width);

 signals:
  void KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void DraggedOver(QDragMoveEvent* event);
  void Dropped(QDropEvent* event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void FitRowsToFont();

  FileListModel model_;
};

}  // namespace dirloom
