#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Where the program's files are, and the two ways of touching them. Folders are given without a trailing slash.
namespace Paths {

// The player's writable folder (VELTRANE_DATA, else the user's standard location), or a path below it.
QString Data(const QString& relative = {});
// The read-only folder that ships with the program and holds ui/ and data/, or a path below it.
QString Share(const QString& relative = {});

std::optional<QByteArray> ReadFile(const QString& path);
// Creates missing folders. A reader sees the old content or the new, never a part of either. Other
// users of the machine cannot read the file.
bool WriteFile(const QString& path, const QByteArray& content);

// True for one file name that stays inside whichever folder it is joined to, on every system.
bool IsPlainFileName(const QString& name);

} // namespace Paths
