#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "filelist/file_list.h"
#include "platform/text.h"

namespace dirloom {

// The entries of the file list, one row each, shown in the list's columns (none until the
// window adds its one column at start-up). Rows hold the path texts exactly as appended.
class FileListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void AddColumn(const QString& heading);
  void Append(Text path);
  // Position 1..rows.
  void Remove(size_t position);
  void Clear();

  const MemoryFileList& entries() const { return entries_; }

 private:
  MemoryFileList entries_;
  std::vector<QString> headings_;
};

}  // namespace dirloom
