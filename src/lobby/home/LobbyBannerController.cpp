#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/device/WebLoadTextureManager.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"
#include "lobby/GameType.h"
#include "lobby/carousel/EndlessCarousel.h"
#include "lobby/home/BannerData.h"
#include "lobby/shell/LobbyController.h"
#include "lobby/shell/WebPages.h"
#include "net/NetworkManager.h"

namespace {

constexpr std::pair<const char*, E_GAME_TYPE> kGameCodes[] = {
    {"102", E_GAME_TYPE::PLO},
    {"151", E_GAME_TYPE::OFC},
    {"1", E_GAME_TYPE::SNG},
    {"2", E_GAME_TYPE::MTT},
};

E_GAME_TYPE GetGameType(const QString& code) {
    for (const auto& [known, type] : kGameCodes) {
        if (code == known)
            return type;
    }
    return E_GAME_TYPE::NLH;
}

// That of the texts. The account's lags behind it after a sign-in, until the server has confirmed the change.
DataManager::Language PlayerLanguage() {
    using enum DataManager::Language;
    for (const DataManager::Language language : {TC, SC, KO}) {
        if (DataManager::LanguageName(language) == Terms::Language())
            return language;
    }
    return EN;
}

void OnClickBanner(const BannerData& banner) {
    UIUtil::PlayClick();
    switch (banner.linkType) {
    case BannerData::LinkType::WebPage: WebPages::ShowLink(banner.link); break;
    case BannerData::LinkType::GamePage:
        if (LobbyController* lobby = GameUIManager::Instance().GetLobbyUI()) {
            lobby->GotoTableList();
            lobby->GetTableController()->SetSnapGameType(GetGameType(banner.link));
        }
        break;
    case BannerData::LinkType::Tournament:
        if (const int32_t tournament = banner.link.toInt())
            NetworkManager::Instance().lcs_tgm_P_MTT_Lobby_Banner_REQ(tournament);
        break;
    case BannerData::LinkType::Promotion: WebPages::ShowPromotion(banner.PromotionId(PlayerLanguage())); break;
    }
}

// The home page's banners. They are chosen once for each lobby: those whose time it is and whose pictures all loaded.
class LobbyBannerController final : public EndlessCarousel {
    void Awake() override {
        Terms::OnChanged(Guarded([this] { After(0, [this] { RefreshItems(); }); }));
    }

    // The loader is its own owner, so that opening a table does not stop it half way.
    void Start() override { _loader.StartRoutine(LoadBanners()); }

    // Every banner's pictures come down first, one after another; the time is looked at once they are all in.
    Routine LoadBanners() {
        std::vector<BannerData> banners = BannerData::ReadTable(Preferences::GetString(GameConfig::KEY_BANNER_INFO));
        for (BannerData& banner : banners) {
            for (BannerData::BannerImage* image : banner.DownloadOrder()) {
                co_await Download(image);
                banner.isLoad = banner.isLoad && !image->file.isEmpty();
            }
        }
        const QDateTime now = GlobalFunction::GetCurrentUTCTime();
        for (const BannerData& banner : banners) {
            if (banner.isLoad && banner.CheckBannerTime(now))
                _activeBannerList.push_back(banner);
        }
        if (_activeBannerList.empty())
            co_return;
        _defaultBanner.SetActive(false);
        InitScroll(static_cast<int>(_activeBannerList.size()));
    }

    RoutineHandle Download(BannerData::BannerImage* image) {
        return WebLoadTextureManager::Instance().LoadTextrue(&_loader, image->name, GameConfig::bannerimage_url,
                                                             [image](const QString& file) { image->file = file; });
    }

    Node FillItem(const SnapList& list, int position) override {
        const BannerData& banner = _activeBannerList[position];
        const Button item = list.NewRow("Lobby/BannerItem");
        item.SetName("Banner_" + QString::number(banner.no));
        const Image picture(item.Find("_imageBanner"));
        picture.SetFile(banner.PictureFile(PlayerLanguage()));
        item.OnClick(this, [this, position] { OnClickBanner(_activeBannerList[position]); });
        // The banners on either side are drawn ahead, once the row has its size: a slide then only copies them, where
        // it would stop to decode the next one the first time round.
        After(0, [this, picture, position] {
            const int count = static_cast<int>(_activeBannerList.size());
            for (const int next : {position + 1, position - 1})
                if (const int other = WrapIndex(next, count); other != position)
                    picture.PrepareFile(_activeBannerList[other].PictureFile(PlayerLanguage()));
        });
        return item;
    }

    UI_FIELD(Node, _defaultBanner);
    std::vector<BannerData> _activeBannerList;
    Owner _loader;
};

} // namespace

REGISTER_BEHAVIOUR(LobbyBannerController);
