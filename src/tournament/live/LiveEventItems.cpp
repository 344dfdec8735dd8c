/*
 * Fills the rows of live-event groups and the lobby's banner strip. A group row shows its title at
 * once and its picture when the file is there, and a tap opens the group's events through
 * LiveEventPages. The strip gives each banner its data together with one common click handler,
 * which the banner calls with itself.
 */
#include "tournament/live/LiveEventItems.h"

#include "boot/GameConfig.h"
#include "boot/GameSettingManager.h"
#include "boot/device/WebLoadTextureManager.h"
#include "framework/UIUtil.h"
#include "tournament/live/TournamentLiveEventPopup.h"

REGISTER_BEHAVIOUR(Item_LiveEventGroup);
REGISTER_BEHAVIOUR(item_LiveEventBanner);
REGISTER_BEHAVIOUR(LiveEventScroller);

QString Item_LiveEventGroup::PictureFor(const _s_live_event_info& info, int32_t language) {
    switch (static_cast<DataManager::Language>(language)) {
    case DataManager::Language::EN: return info.english_img_file_name;
    case DataManager::Language::TC: return info.traditional_chineseimg_file_name;
    case DataManager::Language::SC: return info.simplified_chineseimg_file_name;
    case DataManager::Language::KO: return info.koreanimg_file_name;
    }
    return {};
}

void Item_LiveEventGroup::Awake() {
    _button.OnClick(this, [this] {
        UIUtil::PlayClick();
        // The number is read at the tap, so a refilled row opens the group it shows now.
        LiveEventPages::ShowEventMain(_info.group_no);
    });
}

void Item_LiveEventGroup::UpdateInfo(const _s_live_event_info& info) {
    _info = info;
    _textTitle.SetText(info.event_name);
    // The picture stays hidden until its file is there, so the one of the group before does not
    // show under the new title.
    _imageGroupBack.SetActive(false);
    SetActive(true);
    const auto language = static_cast<int32_t>(GameSettingManager::Instance().GetLanguage());
    curCoroutine.Stop();
    // The cache takes only a plain file name, so a name from the server cannot reach another folder or address.
    curCoroutine = WebLoadTextureManager::Instance().LoadTextrue(
        this, PictureFor(info, language), GameConfig::liveimage_url, [this](const QString& file) {
            _imageGroupBack.SetFile(file);
            _imageGroupBack.SetActive(true);
        });
}

void item_LiveEventBanner::Awake() {
    _button.OnClick(this, [this] {
        // Calling an empty std::function would throw.
        if (_data.callBack)
            _data.callBack(*this);
    });
}

void item_LiveEventBanner::UpdateInfo(const LiveEventBannerData& data) {
    _data = data;
    _image.SetSprite(data.imgName);
}

std::vector<LiveEventBannerData> LiveEventScroller::GetLiveEventData_Vietanam() {
    return {{.index = 0, .imgName = "live/live_series_banner"}};
}

void LiveEventScroller::Initialize(std::vector<LiveEventBannerData> banners, Handler onClick) {
    // The flag is set even when the first list is empty, and the banners of later calls are then
    // dropped as well.
    if (!isInit) {
        _activeBannerList = std::move(banners);
        _onBannerClick = std::move(onClick);
        isInit = true;
    }
    if (!_activeBannerList.empty())
        InitScroll(static_cast<int>(_activeBannerList.size()));
}

Node LiveEventScroller::FillItem(const SnapList& list, int position) {
    // A position outside the banners gets no item.
    if (position < 0 || position >= static_cast<int>(_activeBannerList.size()))
        return {};
    LiveEventBannerData data = _activeBannerList[static_cast<size_t>(position)];
    // The strip's handler replaces any that the banner's data came with.
    data.callBack = _onBannerClick;
    const Node item = list.NewRow("Lobby/LiveEventBanner");
    item.SetName("item_LiveEventBanner_" + QString::number(position));
    item.GetBehaviour<item_LiveEventBanner>()->UpdateInfo(data);
    return item;
}
