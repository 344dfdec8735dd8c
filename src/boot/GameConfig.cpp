/*
 * Combines the loaded Settings with values chosen during start-up to give the web endpoints, image
 * bases and back-end title. The selections live in file-level variables, while the derived
 * addresses are copied into the class's static strings by SetGameUrlzone. Picking a content server
 * or storing a downloaded base therefore has to come before that call to show up in those strings.
 */
#include "boot/GameConfig.h"

#include "engine/services/Settings.h"

#include <map>

namespace {

std::map<SERVERZONE, QString> downloadedWebApi;
size_t contentServerIndex = 0;
SERVERZONE backendZone = SERVERZONE::REAL;

bool IsZone(SERVERZONE zone) {
    return zone >= SERVERZONE::DEV && zone <= SERVERZONE::REAL;
}

// Does no range check: Unknown is -1 and would become a huge index, so callers test with IsZone or
// pass a fixed zone.
const Settings::Zone& ZoneSettings(SERVERZONE zone) {
    return Settings::Get().zones[static_cast<size_t>(zone)];
}

const Settings::ContentServer& ContentServer() {
    return Settings::Get().contentServers[contentServerIndex];
}

struct ImageBases {
    QString user, club, banner, liveEvent;
};

ImageBases ImageBasesOf(SERVERZONE zone) {
    if (zone == SERVERZONE::REAL) {
        const Settings::ContentServer& server = ContentServer();
        return {server.userImages, server.clubImages, server.bannerImages, server.liveEventImages};
    }
    // Indexed by zone from DEV to CHECK; REAL has returned above. DEV and DEV2 share a group, and
    // TEST_WYZ, number 3, gives imageHost + "/test2-user/".
    constexpr const char* groups[] = {"dev", "dev", "test1", "test2", "qa", "check"};
    const QString group = Settings::Get().imageHost + '/' + groups[static_cast<size_t>(zone)];
    return {group + "-user/", group + "-club/", group + "-banner/", group + "-liveevent/"};
}

} // namespace

void GameConfig::SetGameUrlzone(SERVERZONE zone) {
    _this_zone = zone;
    if (!IsZone(zone))
        return;

    const QString base = GetWebApiUrl(zone);
    config_url = base + "/conf";
    user_url = base + "/msg";
    imageUpload_url = base + "/blob";
    club_url = base + "/club";
    profile_url = base + "/profile";
    inbox_url = base + "/inbox";
    data_url = base + "/data";
    event_url = base + "/event";

    const ImageBases images = ImageBasesOf(zone);
    userimage_url = images.user;
    clubimage_url = images.club;
    bannerimage_url = images.banner;
    liveimage_url = images.liveEvent;
}

void GameConfig::SetPlayfabZone(SERVERZONE zone) {
    // The four development and test zones share the TEST_QYL title.
    if (zone >= SERVERZONE::DEV && zone <= SERVERZONE::TEST_WYZ)
        backendZone = SERVERZONE::TEST_QYL;
    else if (zone == SERVERZONE::QA)
        backendZone = zone;
}

QString GameConfig::GetBackendTitleId() {
    return ZoneSettings(backendZone).titleId;
}

QString GameConfig::GetBackendSecretKey() {
    return ZoneSettings(backendZone).secretKey;
}

void GameConfig::SetWebApiUrl(SERVERZONE zone, const QString& url) {
    downloadedWebApi[zone] = url;
}

QString GameConfig::GetWebApiUrl(SERVERZONE zone) {
    // A downloaded base wins over Settings, and is found even for a number that is no zone.
    if (const auto found = downloadedWebApi.find(zone); found != downloadedWebApi.end())
        return found->second;
    return IsZone(zone) ? ZoneSettings(zone).webApi : QString();
}

void GameConfig::UseContentServer(size_t index) {
    // An index past the end keeps the current server.
    if (index < Settings::Get().contentServers.size())
        contentServerIndex = index;
}

QString GameConfig::GetConfigFolderUrl() {
    return ContentServer().config;
}

QString GameConfig::GetLanguageFolderUrl() {
    return ContentServer().languageFiles;
}

// Leaves liveimage_url alone. Call it after SetGameUrlzone, which would overwrite these three
// again.
void GameConfig::UseReviewImages() {
    const ImageBases images = ImageBasesOf(SERVERZONE::CHECK);
    userimage_url = images.user;
    clubimage_url = images.club;
    bannerimage_url = images.banner;
}
