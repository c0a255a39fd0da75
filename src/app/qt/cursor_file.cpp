#include "app/qt/cursor_file.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace dirloom {
namespace {

// Layout of the file's start: a 6-byte directory (reserved 0, type, image count), then
// 16-byte entries; in a cursor's entry the two 16-bit fields at offset 4 and 6 are the hot
// spot's x and y. All numbers are little-endian.
constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kTypeCursor = 2;

int Word(const QByteArray& bytes, int at) {
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

}  // namespace

std::optional<QPoint> CursorHotSpot(const QByteArray& bytes) {
  if (bytes.size() < kDirectorySize + kEntrySize) return std::nullopt;
  if (Word(bytes, 0) != 0 || Word(bytes, 2) != kTypeCursor || Word(bytes, 4) < 1) {
    return std::nullopt;
  }
  return QPoint(Word(bytes, kDirectorySize + 4), Word(bytes, kDirectorySize + 6));
}

std::optional<QCursor> LoadCursorFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  const std::optional<QPoint> hot_spot = CursorHotSpot(bytes);
  if (!hot_spot) return std::nullopt;
  QImage image;
  if (!image.loadFromData(bytes, "CUR") && !image.loadFromData(bytes)) return std::nullopt;
  const QPoint spot(qBound(0, hot_spot->x(), image.width() - 1),
                    qBound(0, hot_spot->y(), image.height() - 1));
  return QCursor(QPixmap::fromImage(image), spot.x(), spot.y());
}

}  // namespace dirloom
