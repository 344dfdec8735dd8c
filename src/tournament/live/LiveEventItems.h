#pragma once

// The items that live-event screens fill: an event group, a banner of the lobby's live-event strip, and the strip.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/carousel/EndlessCarousel.h"
#include "protocol/tournament/TournamentRecords.h"

#include <functional>

class item_LiveEventBanner;

// The group's picture in the player's language. A refill stops the picture still on its way for the group before.
class Item_LiveEventGroup final : public Behaviour {
public:
    void UpdateInfo(const _s_live_event_info& info);
    // The file name for a language number, 1 to 4; empty for any other.
    static QString PictureFor(const _s_live_event_info& info, int32_t language);

private:
    void Awake() override;

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Image, _imageGroupBack);
    UI_FIELD(Button, _button);
    _s_live_event_info _info;
    RoutineHandle curCoroutine;
};

struct LiveEventBannerData {
    int32_t index = 0;
    QString imgName; // a sprite
    std::function<void(item_LiveEventBanner&)> callBack;
};

class item_LiveEventBanner final : public Behaviour {
public:
    void UpdateInfo(const LiveEventBannerData& data);

private:
    void Awake() override;

    UI_FIELD(Image, _image);
    UI_FIELD(Button, _button);
    LiveEventBannerData _data;
};

// The lobby's live-event strip: its banners in a loop, one step every few seconds. Only the first banners and handler
// it is given count; a later Initialize starts it again from the first.
class LiveEventScroller final : public EndlessCarousel {
public:
    using Handler = std::function<void(item_LiveEventBanner&)>;

    // One banner is the strip's only item, and it stays: there is nothing to turn to.
    LiveEventScroller() { _turnsAlone = false; }

    void Initialize(std::vector<LiveEventBannerData> banners, Handler onClick);
    // The strip's one built-in banner.
    static std::vector<LiveEventBannerData> GetLiveEventData_Vietanam();

private:
    Node FillItem(const SnapList& list, int position) override;

    std::vector<LiveEventBannerData> _activeBannerList;
    Handler _onBannerClick;
    bool isInit = false;
};
