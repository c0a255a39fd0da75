#include "app/qt/file_list_model.h"

#include "platform/qt/qt_text.h"

namespace dirloom {

int FileListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0) return {};
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  return ToQString(entries_[static_cast<size_t>(index.row())]);
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || static_cast<size_t>(section) >= headings_.size()) return {};
  return headings_[static_cast<size_t>(section)];
}

void FileListModel::AddColumn(const QString& heading) {
  const int column = static_cast<int>(headings_.size());
  beginInsertColumns(QModelIndex(), column, column);
  headings_.push_back(heading);
  endInsertColumns();
}

void FileListModel::Append(const Text& path) {
  const int row = static_cast<int>(entries_.size());
  beginInsertRows(QModelIndex(), row, row);
  entries_.push_back(path);
  endInsertRows();
}

void FileListModel::Remove(size_t row) {
  const int at = static_cast<int>(row);
  beginRemoveRows(QModelIndex(), at, at);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
  endRemoveRows();
}

void FileListModel::Clear() {
  beginResetModel();
  entries_.clear();
  endResetModel();
}

}  // namespace dirloom
