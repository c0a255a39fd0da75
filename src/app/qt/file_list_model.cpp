/*
 * Shows a MemoryFileList as a flat Qt table: one row per entry and one column per added heading,
 * with text only in column 0. Append, Remove, Clear and AddColumn wrap each change to the list in
 * Qt's begin and end notifications, so attached views stay in step with entries_.
 */
#include "app/qt/file_list_model.h"

#include "platform/qt/qt_text.h"

namespace dirloom {

// A valid parent would ask for a cell's children; the list is flat, so only the root has rows.
int FileListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.Count());
}

int FileListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0) return {};
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  // The same path text serves as the display text and the tooltip.
  return ToQString(entries_.entries()[static_cast<size_t>(index.row())]);
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || static_cast<size_t>(section) >= headings_.size()) return {};
  return headings_[static_cast<size_t>(section)];
}

void FileListModel::AddColumn(const QString& heading) {
  const int column = static_cast<int>(headings_.size());
  // The new column goes after the last one: with none yet, it is column 0.
  beginInsertColumns(QModelIndex(), column, column);
  headings_.push_back(heading);
  endInsertColumns();
}

void FileListModel::Append(Text path) {
  const int row = static_cast<int>(entries_.Count());
  beginInsertRows(QModelIndex(), row, row);
  entries_.Append(std::move(path));
  endInsertRows();
}

void FileListModel::Remove(size_t position) {
  // Positions count from 1 and rows from 0: position 1 is row 0.
  const int row = static_cast<int>(position - 1);
  beginRemoveRows(QModelIndex(), row, row);
  entries_.Remove(position);
  endRemoveRows();
}

void FileListModel::Clear() {
  // A reset tells views to drop every row and their selection at once.
  beginResetModel();
  entries_.Clear();
  endResetModel();
}

}  // namespace dirloom
