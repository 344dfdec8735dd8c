/*
 * Shows live events in a popup of three pages: the groups, the events of a group, and one event
 * with an information tab and a satellite tab. A tap on a row goes through LiveEventPages to the
 * open popup, which hides its pages, hands the chosen number to the next panel and then activates
 * it. Panels load in OnEnable from the number they hold, so the handing over has to come first.
 * Groups and satellites arrive by signal, events and event pages as web answers awaited in
 * routines.
 */
#include "tournament/live/TournamentLiveEventPopup.h"

#include "boot/OverlaidWebCall.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

#include "boot/GameConfig.h"
#include "boot/GameSettingManager.h"
#include "boot/device/WebLoadTextureManager.h"
#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "engine/services/Desktop.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "lobby/lists/RowWindow.h"
#include "lobby/lists/Subscription.h"
#include "lobby/rows/TournamentRows.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "tournament/live/LiveEventItems.h"
#include "tournament/live/LiveEventRecords.h"

namespace {

int32_t PlayerLanguage() {
    return static_cast<int32_t>(GameSettingManager::Instance().GetLanguage());
}

// The web operations of these pages: the overlay while they run, and nothing but a log line when they fail.
Pending<WebAnswer> CallEvents(int operation, const WebApi::Fields& fields) {
    return WebApi::CallWithOverlay(WebApi::Endpoint::Event, operation, fields);
}

// True only for an answer that succeeded; one that did not arrive is logged with its error.
bool Arrived(const WebAnswer& answer) {
    if (!answer.Arrived())
        JQDebug::Log("TournamentLiveEventPopup", "Response error {0}", answer.error);
    return answer.Succeeded();
}

// Operation 3 lists the events of a group, operation 4 returns the page of one event.
constexpr int kEventsOperation = 3;
constexpr int kPageOperation = 4;

} // namespace

// The event groups, from the login server.
class Panel_LiveEventGroup final : public Behaviour {
private:
    void Awake() override {
        // Rows are built on request from _eventlist; an index outside it gets an empty Node.
        _scroll.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= static_cast<int>(_eventlist.size()))
                return {};
            const Node row = _scroll.NewRow("Popup/Tournament/LiveGroupRow");
            row.SetName("item_Group" + QString::number(index));
            row.GetBehaviour<Item_LiveEventGroup>()->UpdateInfo(_eventlist[static_cast<size_t>(index)]);
            return row;
        });
    }
    // The receiver is connected before the request, so the answer cannot come too early for it.
    // The groups are asked for each time the page shows, and those held from before stay listed
    // until the answer replaces them.
    void OnEnable() override {
        SignalManager::Connect(stringSignalGetLiveEventGroupList, this, &Panel_LiveEventGroup::OnGroups);
        NetworkManager::Instance().lcs_P_Live_Event_Info_REQ();
    }
    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetLiveEventGroupList, this, &Panel_LiveEventGroup::OnGroups);
    }
    void OnGroups(const JQVariant& bag) {
        // A signal without a group list is ignored, and the rows stay as they are.
        const auto* groups = bag.GetObject<std::vector<_s_live_event_info>>("GroupList");
        if (!groups)
            return;
        _eventlist = *groups;
        _scroll.SetCount(static_cast<int>(_eventlist.size()));
        _scroll.Refresh();
    }

    UI_FIELD(ListView, _scroll);
    std::vector<_s_live_event_info> _eventlist;
};

// One event of a group: its dates, its picture and how far it has come.
class Item_LiveEventMain final : public Behaviour {
public:
    void UpdateInfo(const LiveEventMainInfo& info) {
        _info = info;
        // Null when the event lacks the player's language. The date is then emptied, so a recycled
        // row does not keep the one it showed before.
        const LiveEventLanguageInfo* language = info.LanguageOf(PlayerLanguage());
        _textDate.SetText(language ? language->_period : QString());
        _imageEndDim.SetActive(false);
        // The entries follow the order of State, which counts from 1: state 2 takes looks[1], the
        // progress text and its colour.
        static constexpr std::array<std::pair<const char*, const char*>, 3> looks{{
            {"wyz_live_status_announced", "#02305C"},
            {"wyz_live_status_progress", "#014402"},
            {"wyz_live_status_end", "#2F2F2F"},
        }};
        // ReadLiveEvents passes on whatever number the reply holds, so this check is what keeps
        // the index within 0 to 2.
        if (info._state >= LiveEventMainInfo::Announced && info._state <= LiveEventMainInfo::Ended) {
            const auto& [term, colour] = looks[static_cast<size_t>(info._state - 1)];
            _textSituation.SetTerm(term);
            _imageTextBack.SetColor(colour);
            _imageEndDim.SetActive(info._state == LiveEventMainInfo::Ended);
        }
        _imageGroupBack.SetActive(false);
        // Stopped also for an event without the player's language: a recycled row would otherwise receive the
        // picture of the event it showed before.
        _load.Stop();
        if (language)
            _load = WebLoadTextureManager::Instance().LoadTextrue(this, language->_img0, GameConfig::liveimage_url,
                                                                  [this](const QString& file) {
                                                                      _imageGroupBack.SetFile(file);
                                                                      _imageGroupBack.SetActive(true);
                                                                  });
    }

private:
    void Awake() override {
        _button.OnClick(this, [this] {
            UIUtil::PlayClick();
            LiveEventPages::ShowEventInfo(_info._liveEventNo, _info._tag);
        });
    }

    UI_FIELD(Label, _textDate);
    UI_FIELD(Image, _imageGroupBack);
    UI_FIELD(Panel, _imageTextBack);
    UI_FIELD(Label, _textSituation);
    UI_FIELD(Node, _imageEndDim);
    UI_FIELD(Button, _button);
    LiveEventMainInfo _info;
    RoutineHandle _load;
};

// The events of one group, from the web API.
class Panel_LiveEventMain final : public Behaviour {
public:
    // Only stores the number; the load starts in OnEnable. On a panel already active this alone
    // would change nothing on screen.
    void Show(int32_t groupNo) { _groupNo = groupNo; }

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= static_cast<int>(_mainEventlist.size()))
                return {};
            const Node row = _scroll.NewRow("Popup/Tournament/LiveEventRow");
            row.SetName("item_Main_" + QString::number(index));
            row.GetBehaviour<Item_LiveEventMain>()->UpdateInfo(_mainEventlist[static_cast<size_t>(index)]);
            return row;
        });
    }
    void OnEnable() override {
        // The notice stands for an answer that holds no events, so it stays hidden until one has
        // come.
        _goNoMttList.SetActive(false);
        StartRoutine(Load(_groupNo));
    }
    // The rows go when the page hides, so another group does not open on this group's events.
    void OnDisable() override { _scroll.SetCount(0); }

    Routine Load(int32_t groupNo) {
        const WebApi::Fields fields{{"groupno", groupNo}};
        const WebAnswer answer = co_await CallEvents(kEventsOperation, fields);
        if (!Arrived(answer))
            co_return;
        const auto events = ReadLiveEvents(answer.Reader());
        // A failed or unreadable answer ends the load with the list empty and the notice hidden.
        if (!events)
            co_return;
        _mainEventlist = *events;
        _scroll.SetCount(static_cast<int>(_mainEventlist.size()));
        _scroll.Refresh();
        _goNoMttList.SetActive(_mainEventlist.empty());
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoMttList);
    std::vector<LiveEventMainInfo> _mainEventlist;
    int32_t _groupNo = 0;
};

class Item_LiveEventInfoText final : public Behaviour {
public:
    void Set(const QString& text) {
        _textEventInfo.SetText(text);
        SetActive(true);
    }

private:
    UI_FIELD(Label, _textEventInfo);
};

// A picture block of an event's page, as large as its picture.
class Item_LiveEventInfoImage final : public Behaviour {
public:
    void Set(const QString& key) {
        // The old picture is hidden and its load stopped before the new one starts, or a refilled
        // row could end up with the picture of the block before.
        _imageBack.SetActive(false);
        SetActive(true);
        _load.Stop();
        _load = WebLoadTextureManager::Instance().LoadTextrue(this, key, GameConfig::liveimage_url,
                                                              [this](const QString& file) { Show(file); });
    }

private:
    void Show(const QString& file) {
        const QSize size = Image::FileSize(file);
        // When no size can be read from the file, the block stays without a picture.
        if (!size.isValid())
            return;
        // The row follows its back's height, and the list lays its rows out again when a row's height changes.
        _rectBack.SetSize(QSizeF(size.width(), size.height() + 20));
        // The back is 20 higher than the picture: a file of 800 by 600 gets a back of 800 by 620
        // and a picture of 800 by 600.
        _imageBack.SetSize(size);
        _imageBack.SetFile(file);
        _imageBack.SetActive(true);
    }

    UI_FIELD(Node, _rectBack);
    UI_FIELD(Image, _imageBack);
    RoutineHandle _load;
};

// An event's page: a picture, when it has one, and its text.
class LiveEvent_InfoTab final : public Behaviour {
public:
    int32_t _groupNo = 0; // the event's number

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= static_cast<int>(_infoLIst.size()))
                return {};
            const LiveEventInfo& block = _infoLIst[static_cast<size_t>(index)];
            // Each kind of block has its own row template, and the behaviour asked for below has
            // to be the one that template carries.
            const Node row =
                _scroll.NewRow(block._isImage ? "Popup/Tournament/LiveInfoImage" : "Popup/Tournament/LiveInfoText");
            row.SetName((block._isImage ? "Image" : "Text") + QString::number(index));
            if (block._isImage)
                row.GetBehaviour<Item_LiveEventInfoImage>()->Set(block._imageName);
            else
                row.GetBehaviour<Item_LiveEventInfoText>()->Set(block._text);
            return row;
        });
    }
    void OnEnable() override {
        StartRoutine(Load(_groupNo));
        // One more redraw follows after the tab shows, independent of the load. It is kept in
        // _redraw so that OnDisable can stop it before it runs on a hidden tab.
        _redraw = After(1, [this] { _scroll.Refresh(); });
    }
    void OnDisable() override {
        _redraw.Stop();
        _scroll.SetCount(0);
    }

    Routine Load(int32_t eventNo) {
        // The page is asked for in the player's language, while the events bring a list of
        // languages from which LanguageOf picks.
        const WebApi::Fields fields{{"no", eventNo}, {"lang", PlayerLanguage()}};
        const WebAnswer answer = co_await CallEvents(kPageOperation, fields);
        if (!Arrived(answer))
            co_return;
        const auto blocks = ReadLiveEventPage(answer.Reader());
        if (!blocks)
            co_return;
        _infoLIst = *blocks;
        _scroll.SetCount(static_cast<int>(_infoLIst.size()));
    }

    UI_FIELD(ListView, _scroll);
    std::vector<LiveEventInfo> _infoLIst;
    RoutineHandle _redraw;
};

// The satellites of an event, found by its tags, as a live list.
class LiveEvent_SatelliteTab final : public Behaviour {
public:
    void SetTagListNo(const QString& text) { _tagList = ReadTagList(text); }

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            // Find gives null for an index whose row is not held, and then no row is built.
            const _s_list_info* row = _rows.Find(index);
            if (!row)
                return {};
            _window.OnRowShown(index);
            return gridItem_TournamentListItem::Build(_scroll, *row);
        });
    }
    void OnEnable() override {
        _goNoTournyText.SetActive(true);
        // Rows, list and window start over together, so the satellites of an event shown earlier
        // do not mix with the new ones.
        _rows.Clear();
        _scroll.SetCount(0);
        _window.Reset();
        // Hiding the tab ends the satellites' stream, also when no tag started one.
        _subscription.Begin(&NetworkManager::lcs_tgm_P_MTT_Tour_Tag_Start_End_REQ);
        // Without tags there is nothing to search for: the notice stays and no request goes out.
        if (_tagList.empty())
            return;
        _goNoTournyText.SetActive(false);
        SignalManager::Connect(stringSignalGetLiveEventUpdate, this, &LiveEvent_SatelliteTab::OnPush);
        _window.Request();
    }
    void OnDisable() override {
        // The stream ends and a waiting move is cancelled along with the rows, so a hidden tab
        // asks for nothing more.
        _subscription.End();
        _window.CancelMove();
        SignalManager::Disconnect(stringSignalGetLiveEventUpdate, this, &LiveEvent_SatelliteTab::OnPush);
        _scroll.SetCount(0);
    }
    // The signal also carries the event lists' pushes, of another class.
    void OnPush(const JQVariant& bag) {
        // A push of the other class gives null, and one that Merge turns down is dropped without a
        // redraw.
        const auto* push = bag.GetObject<P_MTT_Tour_Tag_Change_Info>("change_Info");
        if (!push || !_rows.Merge(push->s_idx, push->total_cnt, push->datas))
            return;
        // The rows held, not the total pushed, decide whether the window moves.
        _window.OnPushed(push->s_idx, push->e_idx, _rows.Count());
        _scroll.SetCount(_rows.Count());
        _scroll.Refresh();
        _goNoTournyText.SetActive(_rows.Count() == 0);
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoTournyText);
    std::vector<int32_t> _tagList;
    PushedRows<_s_list_info> _rows;
    // The request reads _tagList when it goes out, so each one uses the tags set last.
    RowWindow _window{[this](int first, int end) {
                          NetworkManager::Instance().lcs_tgm_P_MTT_Tour_Tag_Start_REQ(_tagList, first, end);
                      },
                      {.size = 40, .step = 10, .unlockSeconds = 0.5, .recheckLastRow = true, .oneStep = true}};
    Subscription _subscription;
};

// One event: its information and its satellites, in two tabs.
class Panel_LiveEventInfo final : public Behaviour {
public:
    enum class E_TAB_TYPE { Unknown = -1, InformationTab, TournyListTab, MAX };

    // Both tabs get the event before the page is shown, because each of them starts loading in its
    // own OnEnable.
    void Show(int32_t eventNo, const QString& tags) {
        _infoTab->_groupNo = eventNo;
        _satelliteTab->SetTagListNo(tags);
    }

private:
    void Awake() override {
        _toggleInfoTab.OnChanged(this, [this](bool on) {
            // Only a toggle going on acts, and only for a tab not yet selected, so the other
            // toggle going off and a repeated tap stay silent.
            if (on && _tabType != E_TAB_TYPE::InformationTab) {
                UIUtil::PlayClick();
                Select(E_TAB_TYPE::InformationTab);
            }
        });
        _toggleSatelliteTab.OnChanged(this, [this](bool on) {
            if (on && _tabType != E_TAB_TYPE::TournyListTab) {
                UIUtil::PlayClick();
                Select(E_TAB_TYPE::TournyListTab);
            }
        });
    }
    // The page opens on its information, quietly: the tap that opened it has clicked already.
    void OnEnable() override {
        // Set before the toggles, so that a change reported by SetOn(true) finds the tab already
        // selected and plays no click. The handler then skips Select as well, which is why it is
        // called directly below.
        _tabType = E_TAB_TYPE::InformationTab;
        _toggleInfoTab.SetOn(true);
        _toggleSatelliteTab.SetOn(false);
        Select(E_TAB_TYPE::InformationTab);
    }
    void OnDisable() override {
        // Both tabs go off with the page, so the next opening turns the information on anew and
        // its OnEnable loads the event then set.
        _infoTab->SetActive(false);
        _satelliteTab->SetActive(false);
    }
    void Select(E_TAB_TYPE tab) {
        _tabType = tab;
        _infoTab->SetActive(tab == E_TAB_TYPE::InformationTab);
        _satelliteTab->SetActive(tab == E_TAB_TYPE::TournyListTab);
    }

    UI_FIELD(LiveEvent_InfoTab, _infoTab);
    UI_FIELD(LiveEvent_SatelliteTab, _satelliteTab);
    UI_FIELD(Toggle, _toggleInfoTab);
    UI_FIELD(Toggle, _toggleSatelliteTab);
    E_TAB_TYPE _tabType = E_TAB_TYPE::Unknown;
};

class TournamentLiveEventPopup final : public InstantiatePopup {
public:
    // ShowPage uses these values as indices into _goPanel, so the panels there have to stand in
    // this order.
    enum class E_PAGE_TYPE { Unknown = -1, LiveEvent_Group, LiveEvent_Main, LiveEvent_Info, MAX };

    // The open one, or null.
    static TournamentLiveEventPopup* Current();

    bool ShowPopup() override;
    void ShowEventMain(int32_t groupNo);
    void ShowEventInfo(int32_t eventNo, const QString& tags);

private:
    void Awake() override;
    void ShowPage();
    void HidePages();
    // The description's background: its text and a margin that follows the screen's shape.
    void FitDescription();
    void OnClickBack();

    UI_FIELD(Panel_LiveEventGroup, _liveEventGroup);
    UI_FIELD(Panel_LiveEventMain, _liveEventMain);
    UI_FIELD(Panel_LiveEventInfo, _liveEventInfo);
    UI_FIELDS(Node, _goPanel);
    UI_FIELD(Node, _goToolTip);
    UI_FIELD(Node, _img_Bg);
    UI_FIELD(Label, _textLiveEventDesc);
    UI_FIELD(TouchArea, _buttonTooltip);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonExit);
    UI_FIELD(Button, _buttonInformation);

    E_PAGE_TYPE _pageType = E_PAGE_TYPE::Unknown;
};

REGISTER_BEHAVIOUR(TournamentLiveEventPopup);
REGISTER_BEHAVIOUR(Panel_LiveEventGroup);
REGISTER_BEHAVIOUR(Panel_LiveEventMain);
REGISTER_BEHAVIOUR(Panel_LiveEventInfo);
REGISTER_BEHAVIOUR(LiveEvent_InfoTab);
REGISTER_BEHAVIOUR(LiveEvent_SatelliteTab);
REGISTER_BEHAVIOUR(Item_LiveEventMain);
REGISTER_BEHAVIOUR(Item_LiveEventInfoImage);
REGISTER_BEHAVIOUR(Item_LiveEventInfoText);

namespace LiveEventPages {

// The group rows are defined in another file and do not know the popup's class, so they come
// through here. Nothing happens when the popup is not open.
void ShowEventMain(int32_t groupNo) {
    if (TournamentLiveEventPopup* popup = TournamentLiveEventPopup::Current())
        popup->ShowEventMain(groupNo);
}

void ShowEventInfo(int32_t eventNo, const QString& tags) {
    if (TournamentLiveEventPopup* popup = TournamentLiveEventPopup::Current())
        popup->ShowEventInfo(eventNo, tags);
}

} // namespace LiveEventPages

TournamentLiveEventPopup* TournamentLiveEventPopup::Current() {
    return PopupManager::Instance().GetInstantiatePopup<TournamentLiveEventPopup>(PopupType::Tournament_LiveEvent);
}

void TournamentLiveEventPopup::Awake() {
    // _buttonClose goes back one page and closes the popup only from the groups; _buttonExit
    // closes it from any page.
    _buttonClose.OnClick(this, &TournamentLiveEventPopup::OnClickBack);
    _buttonExit.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _buttonInformation.OnClick(this, [] {
        UIUtil::PlayClick();
        OpenUrl(Settings::Get().eventSite);
    });
    _buttonTooltip.OnDown(this, [this] {
        UIUtil::PlayClick();
        // The tip shows while the area is held. It moves to 0.32 of the stage's width left of the
        // area and keeps its height: on a stage 1000 wide, an area at 900 puts it at 580.
        _goToolTip.SetPosition({_buttonTooltip.Position().x() - 0.32 * Stage::Width, _goToolTip.Position().y()});
        _goToolTip.SetActive(true);
    });
    _buttonTooltip.OnUp(this, [this] { _goToolTip.SetActive(false); });
}

bool TournamentLiveEventPopup::ShowPopup() {
    if (GetParam().Count() == 0) {
        JQDebug::LogErr("TournamentLiveEventPopup", "ShowPopup - _vParam is null");
        return false;
    }
    if (!InstantiatePopup::ShowPopup())
        return false;
    _goToolTip.SetActive(false);
    _textLiveEventDesc.SetTerm("qyl_live_tooltip");
    // Has to follow SetTerm, because it measures the height of the text just set.
    FitDescription();
    // Each opening starts with the groups, whichever page was open last.
    _pageType = E_PAGE_TYPE::LiveEvent_Group;
    ShowPage();
    return true;
}

void TournamentLiveEventPopup::FitDescription() {
    const double text = _textLiveEventDesc.Get("implicitHeight").toDouble();
    // A stage twice as wide as it is high gives a margin of 600, so a text 100 high gets a
    // background 700 high. The width stays as it is.
    _img_Bg.SetSize({_img_Bg.Size().width(), Stage::Width / Stage::Height * 300 + text});
}

void TournamentLiveEventPopup::HidePages() {
    for (const Node& page : _goPanel)
        page.SetActive(false);
}

void TournamentLiveEventPopup::ShowPage() {
    HidePages();
    const int index = static_cast<int>(_pageType);
    // Unknown is -1 and falls outside the range, as does a page without a panel; all pages then
    // stay hidden.
    if (index >= 0 && index < static_cast<int>(_goPanel.size()))
        _goPanel[static_cast<size_t>(index)].SetActive(true);
}

void TournamentLiveEventPopup::ShowEventMain(int32_t groupNo) {
    // Hidden first, so that ShowPage activates the panel anew and its OnEnable loads this group,
    // even if the page was already open.
    HidePages();
    _pageType = E_PAGE_TYPE::LiveEvent_Main;
    _liveEventMain->Show(groupNo);
    ShowPage();
}

void TournamentLiveEventPopup::ShowEventInfo(int32_t eventNo, const QString& tags) {
    HidePages();
    _pageType = E_PAGE_TYPE::LiveEvent_Info;
    _liveEventInfo->Show(eventNo, tags);
    ShowPage();
}

void TournamentLiveEventPopup::OnClickBack() {
    UIUtil::PlayClick();
    switch (_pageType) {
    // Going back hands over no number: the events page still holds its group and loads it again
    // when ShowPage activates it.
    case E_PAGE_TYPE::LiveEvent_Info: _pageType = E_PAGE_TYPE::LiveEvent_Main; break;
    case E_PAGE_TYPE::LiveEvent_Main: _pageType = E_PAGE_TYPE::LiveEvent_Group; break;
    case E_PAGE_TYPE::LiveEvent_Group: ClosePopup(); return;
    default: break;
    }
    ShowPage();
}
