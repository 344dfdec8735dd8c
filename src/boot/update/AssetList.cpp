#include "boot/update/AssetList.h"

#include "engine/services/Format.h"
#include "engine/services/Paths.h"
#include "framework/JQDebug.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {

bool StaysInFolder(const QString& name) {
    return name.startsWith('/') && std::ranges::all_of(name.mid(1).split('/'), Paths::IsPlainFileName);
}

QHash<QString, QString> ReadLocalHashes(const QString& folder) {
    QHash<QString, QString> hashes;
    for (const QString& line : QString(Paths::ReadFile(folder + AssetList::kFileName).value_or("")).split('\n')) {
        const QStringList fields = line.trimmed().split(',');
        if (fields.size() != 2 && fields.size() != 3)
            break;
        hashes.insert(fields[0], fields[1]);
    }
    return hashes;
}

} // namespace

std::vector<Asset> AssetList::Parse(const QByteArray& serverList) {
    std::vector<Asset> assets;
    for (const QString& line : QString(serverList).split('\n')) {
        const QStringList fields = line.trimmed().split(',');
        if (fields.size() != 3)
            continue;
        bool isNumber = false;
        const int64_t size = fields[2].toLongLong(&isNumber);
        if (isNumber && size >= 0 && StaysInFolder(fields[0]))
            assets.push_back({fields[0], fields[1], size});
        else
            JQDebug::LogErr("AssetBundlePatcher", "Refused asset : {0}", line);
    }
    return assets;
}

std::vector<Asset> AssetList::Outdated(const std::vector<Asset>& assets, const QString& folder) {
    const QHash<QString, QString> local = ReadLocalHashes(folder);
    std::vector<Asset> outdated;
    for (const Asset& asset : assets) {
        const QFileInfo file(folder + asset.name);
        if (local.value(asset.name) != asset.hash || !file.exists() || file.size() != asset.size)
            outdated.push_back(asset);
    }
    return outdated;
}

bool AssetList::Matches(const Asset& asset, const QString& file) {
    QFile content(file);
    QCryptographicHash md5(QCryptographicHash::Md5);
    return content.open(QIODevice::ReadOnly) && content.size() == asset.size && md5.addData(&content) &&
           asset.hash.compare(md5.result().toHex(), Qt::CaseInsensitive) == 0;
}

QString AssetList::SizeText(int64_t bytes, bool withUnit) {
    constexpr double kilobyte = 1024;
    const bool large = bytes >= kilobyte * kilobyte;
    const QString number = Format("{0:N1}", bytes / (large ? kilobyte * kilobyte : kilobyte));
    return withUnit ? number + (large ? " MB" : " KB") : number;
}
