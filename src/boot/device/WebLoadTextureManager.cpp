/*
 * Fetches pictures over HTTP into one of two cache folders and hands the caller the file's path.
 * Both load methods check the key, guard the callback with its owner and start the same Fetch
 * routine; loading by key also evicts another version first. Initialize empties the image folder
 * each time it runs, and the banner folder when the month has changed.
 */
#include "boot/device/WebLoadTextureManager.h"

#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "engine/services/Http.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"
#include "engine/services/TextureTools.h"
#include "framework/JQDebug.h"

#include <QDir>

namespace {

constexpr auto imageFolder = "CachingImage/";
constexpr auto bannerFolder = "CachingBannerImage/";
// Keys come from the server, so their versions stay apart from every other preference.
constexpr auto versionGroup = "image_version/";

void EmptyFolder(const QString& folder) {
    QDir(Paths::Data(folder)).removeRecursively();
}

void ClearBannersMonthly() {
    constexpr auto key = GameConfig::KEY_CLEAR_WEB_BANNERIMAGE;
    // The gap is added in seconds, so the month turns by the server's clock and not by the
    // device's.
    const QDateTime now = Clock::UtcNow().addSecs(static_cast<qint64>(DataManager::serverTimeGap));
    const QDateTime cleared = QDateTime::fromString(Preferences::GetString(key), Qt::ISODate);
    if (cleared.isValid() && cleared.date().month() == now.date().month())
        return;
    // Without a readable date there is no earlier month to clear: the folder is kept and only the
    // date is stored.
    if (cleared.isValid())
        EmptyFolder(bannerFolder);
    Preferences::SetString(key, now.toString(Qt::ISODate));
}

// ".jpg" wins when a key contains both, and a key with neither counts as ".jpg".
QString ExtensionOf(const QString& key) {
    return !key.contains(".jpg") && key.contains(".png") ? ".png" : ".jpg";
}

// A key without a version is simply cached under its name.
void EvictOtherVersion(const QString& key) {
    const QString extension = ExtensionOf(key);
    const QStringList parts = QString(key).remove(extension).split('_');
    bool isVersioned = false;
    const int version = parts.last().toInt(&isVersioned);
    if (!isVersioned || parts.size() < 2)
        return;

    // "12_34_7.jpg" splits into 12, 34 and 7: the name is 12_34 and the version 7. If 6 was
    // stored, 12_34_6.jpg is deleted.
    const QString name = parts[0] + '_' + parts[1];
    const int stored = Preferences::GetInt(versionGroup + name);
    if (stored != version)
        QFile::remove(Paths::Data(imageFolder + name + '_' + QString::number(stored) + extension));
    // Stored before the download. Fetch goes by the file alone, so a failed download is tried
    // again at the next load.
    Preferences::SetInt(versionGroup + name, version);
}

// Keys come from the server and name a file in a cache folder: one that could reach outside it is refused.
bool IsAcceptable(const QString& key) {
    if (Paths::IsPlainFileName(key))
        return true;
    JQDebug::Log("LoadTexture", "Refused the image key [{0}]", key);
    return false;
}

// The strings and the callback are taken by value because the routine can outlive the caller's
// arguments while it waits for the download.
Routine Fetch(QString folder, QString key, QString baseUrl, WebLoadTextureManager::Callback callback) {
    const QString file = Paths::Data(folder + key);
    if (!QFile::exists(file)) {
        const QString url = baseUrl + QUrl::toPercentEncoding(key);
        const Pending<HttpResponse> download = Http::Get(url, 0, {}, Http::Lane::Pictures);
        const HttpResponse response = co_await download;
        if (!response.Ok())
            co_return;
        // Cached under the key's own name: as JPEG whatever the key's extension, except for live-event pictures,
        // which keep a PNG key's transparency.
        const bool asJpeg = !key.contains("liveevent") || ExtensionOf(key) == ".jpg";
        // An empty result ends the routine before anything is written, so a body that could not be
        // re-encoded never becomes a cached file.
        const QByteArray picture = TextureTools::Reencode(response.body, asJpeg);
        if (picture.isEmpty() || !Paths::WriteFile(file, picture))
            co_return;
    }
    callback(file);
}

} // namespace

void WebLoadTextureManager::Initialize() {
    EmptyFolder(imageFolder);
    ClearBannersMonthly();
}

RoutineHandle WebLoadTextureManager::LoadTextrue(Owner* owner, const QString& key, const QString& baseUrl,
                                                 Callback callback) {
    if (!IsAcceptable(key))
        return {};
    return StartRoutine(Fetch(bannerFolder, key, baseUrl, owner->Guarded(std::move(callback))));
}

RoutineHandle WebLoadTextureManager::LoadTextrueByKey(Owner* owner, const QString& key, const QString& baseUrl,
                                                      Callback callback) {
    if (!IsAcceptable(key))
        return {};
    // Has to follow the check above, since the key becomes part of a path that is deleted.
    EvictOtherVersion(key);
    return StartRoutine(Fetch(imageFolder, key, baseUrl, owner->Guarded(std::move(callback))));
}
