#pragma once

// The asset server's checksum list: a line "name,md5,size" for each file. A name starts with "/" and is relative to
// the asset folder.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct Asset {
    QString name;
    QString hash;
    int64_t size = 0;
};

namespace AssetList {

inline constexpr char kFileName[] = "/md5.csv";

// Skips lines of another shape, and names that would leave the folder.
std::vector<Asset> Parse(const QByteArray& serverList);
// Those that the folder's own list does not have with this hash, or whose file is missing or has another size.
std::vector<Asset> Outdated(const std::vector<Asset>& assets, const QString& folder);
bool Matches(const Asset& asset, const QString& file);
// 500.0 KB, 3.0 MB.
QString SizeText(int64_t bytes, bool withUnit);

} // namespace AssetList
