#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPoint>
#include <QString>
#include <optional>

namespace dirloom {

// The hot spot of the first image of a Windows cursor file (.cur), read from the file's
// header, or nothing when the bytes are not a cursor file.
std::optional<QPoint> CursorHotSpot(const QByteArray& bytes);

// The pointer that a cursor file describes, with its hot spot, or nothing when the file
// cannot be read or decoded.
std::optional<QCursor> LoadCursorFile(const QString& path);

}  // namespace dirloom
