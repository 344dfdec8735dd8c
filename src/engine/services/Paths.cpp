#include "engine/services/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

QString Join(const QString& folder, const QString& relative) {
    return QDir::cleanPath(QDir(folder).absolutePath() + '/' + relative);
}

} // namespace

QString Paths::Data(const QString& relative) {
    QString folder = qEnvironmentVariable("VELTRANE_DATA");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/veltrane";
    return Join(folder, relative);
}

QString Paths::Share(const QString& relative) {
    return Join(QCoreApplication::applicationDirPath() + "/../share/veltrane", relative);
}

std::optional<QByteArray> Paths::ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Paths::WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner); // a file system without permissions is no failure
    return file.write(content) == content.size() && file.commit();
}

bool Paths::IsPlainFileName(const QString& name) {
    constexpr int longestName = 200;
    const auto isForbidden = [](QChar c) { return c < u' ' || QStringView(u"/\\:*?\"<>|").contains(c); };
    // On Windows these open a device in any folder, whatever the extension.
    static const QRegularExpression device(R"(^(CON|PRN|AUX|NUL|COM\d|LPT\d) *(\.|$))",
                                           QRegularExpression::CaseInsensitiveOption);
    return !name.isEmpty() && name.size() <= longestName && !name.startsWith('.') && !name.contains(device) &&
           std::none_of(name.begin(), name.end(), isForbidden);
}
