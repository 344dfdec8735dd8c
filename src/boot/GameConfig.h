#pragma once

#include <QString>
#include <cstdint>

enum class SERVERZONE : int32_t { Unknown = -1, DEV, DEV2, TEST_QYL, TEST_WYZ, QA, CHECK, REAL, MAX };

// The servers that the client talks to in this run. It starts from Settings; the start-up then picks a content server
// and a zone, and the downloaded configuration and the servers' answers replace single values.
class GameConfig {
public:
    // Derives the endpoints and the image bases, which are empty until then. A value that names no zone is only stored.
    static void SetGameUrlzone(SERVERZONE zone);
    static SERVERZONE GetServerZone() { return _this_zone; }
    // Picks the hosted back end's title. CHECK and REAL keep the current one, at first the real title.
    static void SetPlayfabZone(SERVERZONE zone);
    static QString GetBackendTitleId();
    static QString GetBackendSecretKey();

    // A zone's web API base as the downloaded configuration gives it. It counts from the next SetGameUrlzone.
    static void SetWebApiUrl(SERVERZONE zone, const QString& url);
    static QString GetWebApiUrl(SERVERZONE zone);

    // Index into Settings' content servers. The real zone's image bases follow at the next SetGameUrlzone.
    static void UseContentServer(size_t index);
    static QString GetConfigFolderUrl();   // ends with "/"
    static QString GetLanguageFolderUrl(); // ends with "/"

    // While a store reviews the app, avatars, club marks and banners come from the CHECK zone.
    static void UseReviewImages();

    static inline QString config_url, user_url, club_url, imageUpload_url, profile_url, inbox_url, data_url, event_url;
    static inline QString userimage_url, clubimage_url, bannerimage_url, liveimage_url; // each ends with "/"

    static inline bool IS_MAINTENANCE = false;
    static inline QString MAINTENANCE_START = "2020-03-18 06:00:00";
    static inline QString MAINTENANCE_END = "2020-03-18 09:59:59";
    static inline bool isUseXsolla = true; // the web shop is offered

    static inline QString lsIp;
    static inline QString mtt_gsIp;
    static inline int32_t lsPort = 7000;
    static inline int32_t holdem_gs_Port = 8000;
    static inline int32_t ofc_gs_Port = 8002;
    static inline int32_t mtt_gs_Port = 8004;

    static inline int32_t transferMessageMaxCount = 40;
    static inline int64_t transferGoldMinCount = 1'000'000;
    static inline int64_t transferGoldMaxCount = 10'000'000'000; // 0: no upper bound
    static inline int32_t handHistoryMaxCount = 50;
    static inline int32_t nicknameCheckminimum = 3;

    // Preference keys. The lobby's filters keep theirs in their own table.
    static constexpr auto KEY_PLATFORM = "platform";
    static constexpr auto KEY_SERVERZONE = "serverzone";
    static constexpr auto KEY_DAILYBONUS_VERSION = "Dailybonus_version";
    static constexpr auto KEY_DAILYBONUS_INFO = "Dailybonus_info";
    static constexpr auto KEY_DIASHOP_VERSION = "DiaShop_version";
    static constexpr auto KEY_DIASHOP_INFO = "DiaShop_info";
    static constexpr auto KEY_GOLDSHOP_VERSION = "GoldShop_version";
    static constexpr auto KEY_GOLDSHOP_INFO = "GoldShop_info";
    static constexpr auto KEY_RPSHOP_VERSION = "RPShop_version";
    static constexpr auto KEY_RPSHOP_INFO = "RPShop_info";
    static constexpr auto KEY_BANNER_VERSION = "Banner_version";
    static constexpr auto KEY_BANNER_INFO = "Banner_info";
    static constexpr auto KEY_BUBBLE_VERSION = "Bubble_version";
    static constexpr auto KEY_BUBBLE_INFO = "Bubble_info";
    static constexpr auto KEY_LOCALIZE_VERSION = "Localize_version";
    static constexpr auto KEY_LOCALIZE_INFO = "Localize_info";
    static constexpr auto KEY_SHOW_PROMOTION_WEB = "show_promotion_webview";
    static constexpr auto KEY_CLEAR_WEB_BANNERIMAGE = "clear_web_bannerimage";
    static constexpr auto KEY_TABLE_VIEWTYPE = "table_viewType";
    static constexpr auto KEY_INTRO_LANGUAGE = "IntroLanguage";

private:
    static inline SERVERZONE _this_zone = SERVERZONE::Unknown;
};
