// What every viewer of a club game meets at its table: the notice that it waits to start, the warnings before its end,
// the call-time and ratholing countdowns of a viewer who does not sit down, and the result when it is over.

#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "club/hosting/HostingCommands.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "protocol/table/PlayMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupArguments.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"

namespace {

// Shows a club game's notices at its table, from waiting to start, through the warnings and
// countdowns, to the final result. The popups identify their table by the gcKey in their
// parameters, and apart from the result they refuse to open when TableOf finds no such table. The
// timed ones start a routine as the last step of ShowPopup; it redraws the text on short ticks,
// measures time from the moment of opening, and closes the popup itself. The leave countdowns and
// the result also take the viewer from the table, closing the popup first and leaving second.
constexpr double kFirstTick = 0.01;
// The texts count whole seconds, so ten passes a second keep them within about a tenth of a second
// of the clock.
constexpr double kTick = 0.1;
constexpr int kLeaveSeconds = 60;

// Null when the table is no longer known; callers test for it, as a table can go away while its
// popup is open.
std::shared_ptr<TableInfo> TableOf(int64_t gcKey) {
    return TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
}

bool IsHoldemOrOmaha(_e_si_no kind) {
    return kind == _e_si_no::HO_NORMAL || kind == _e_si_no::OM_NORMAL;
}

// Puts a popup's body where this kind of table leaves room for it.
void PlaceBody(const Node& body, _e_si_no kind, const Node& holdemAnchor, const Node& openFaceAnchor) {
    // Hold'em and Omaha share one anchor and open-face Chinese has its own. For another kind the
    // body stays under the parent it already has.
    if (IsHoldemOrOmaha(kind))
        body.SetParent(holdemAnchor);
    else if (kind == _e_si_no::OFC_NORMAL)
        body.SetParent(openFaceAnchor);
}

void LeaveTable(int64_t gcKey) {
    ClubHosting::LeaveTable(gcKey);
}

} // namespace

// --- The game waits to start

class ClubHomeGameStartPopup final : public TablePopup {
public:
    using Type = ClubHomeGameStartType;

    bool ShowPopup() override {
        NoUseOnAosBack();
        const JQVariant& bag = GetParam();
        if (bag.Count() == 0) {
            JQDebug::LogErr("ClubHomeGameStartPopup", "no parameters");
            return false;
        }
        // Without a "PopupType" the popup opens in the player's form, the one that cannot start
        // the game.
        _type = static_cast<int>(bag.Get("PopupType", Type::Player));
        _gcKey = bag.Get<int64_t>("gcKey");
        const auto table = TableOf(_gcKey);
        if (!table || !TablePopup::ShowPopup())
            return false;

        // 0 means that no automatic start is set and leaves the label blank; 4 puts a 4 after the
        // term.
        _textAutoStart.SetText(table->autoStartPlayerCount != 0
                                   ? Format("{0} : {1}", Terms::Get("clubgame_autostart"), table->autoStartPlayerCount)
                                   : QString());
        QString name = table->name.isEmpty() ? Terms::Get("profile_tab_clubgame") : table->name;
        // Blinds are added for Hold'em and Omaha alone. Other kinds show just the name, or the
        // general term when the host gave none.
        if (IsHoldemOrOmaha(table->siNumber))
            name += Format("    {0} : ", Terms::Get("mtt_blinds_blinds")) +
                    GlobalFunction::DisplayClubChipText(table->smallBlind) + " / " +
                    GlobalFunction::DisplayClubChipText(table->bigBlind);
        _textNameAndStake.SetText(name);
        _textOption.SetText(OptionText(*table));
        // The two parts exclude each other, as _type holds a single value.
        _goHost.SetActive(_type == static_cast<int>(Type::Host));
        _goPlayer.SetActive(_type == static_cast<int>(Type::Player));
        PlaceBody(_goTableInfo, table->siNumber, _goHoldemAnchor, _goOfcAnchor);
        Root().SetAsFirstSibling();
        return true;
    }

    // The restrictions, ratholing and call time, as the host set them.
    static QString OptionText(const TableInfo& table) {
        QString text;
        const bool restricted = table.isGPSRestriction || table.isIPRestriction;
        // Both restrictions together have a term of their own, so this case must be tested before
        // the single ones. With neither, the text stays empty.
        if (table.isGPSRestriction && table.isIPRestriction)
            text = Terms::Get("club_gps_ip");
        else if (table.isGPSRestriction)
            text = Terms::Get("clubgame_gps");
        else if (table.isIPRestriction)
            text = Terms::Get("clubgame_ip");
        // The time is held in seconds and 0 means not set. 1800 is shown as 30 minutes; a part of
        // a minute is dropped, so 90 would show as 1.
        const bool ratholing = table.ratholingTime != 0;
        if (ratholing)
            text += (restricted ? " / " : "") + Terms::Format("ratholing_time", table.ratholingTime / 60);
        if (table.callTime != 0)
            text += QString(ratholing ? "\n" : "") + (restricted ? " / " : "") +
                    Terms::Format("calltime_set_time", table.callTime / 60);
        return text;
    }

private:
    void Awake() override { _buttonStart.OnClick(this, &ClubHomeGameStartPopup::OnClickStart); }

    void OnClickStart() {
        UIUtil::PlayClick();
        // The start is sent only from the host's form, and only while the table is still known.
        if (_type == static_cast<int>(Type::Host) && TableOf(_gcKey))
            NetworkManager::Instance().game_club_P_Club_Game_Start_REQ(_gcKey);
    }

    UI_FIELD(Node, _goHost);
    UI_FIELD(Node, _goPlayer);
    UI_FIELD(Label, _textAutoStart);
    UI_FIELD(Label, _textNameAndStake);
    UI_FIELD(Label, _textOption);
    UI_FIELD(Node, _goHoldemAnchor);
    UI_FIELD(Node, _goOfcAnchor);
    UI_FIELD(Node, _goTableInfo);
    UI_FIELD(Button, _buttonStart);

    int _type = -1;
    int64_t _gcKey = 0;
};

REGISTER_BEHAVIOUR(ClubHomeGameStartPopup);

// --- The game's end comes near

class ClubHomeGameTimePopup final : public TablePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _gcKey = bag.Get<int64_t>("gcKey");
        const auto table = TableOf(_gcKey);
        if (!table || !TablePopup::ShowPopup())
            return false;
        // Held as a weak pointer, so an open warning does not keep a closed table's record alive.
        _tableInfo = table;
        _clubNumber = table->clubNumber;
        _startTime = table->clubGameExpireTime;
        _popupOpenTime = Clock::Time();
        _playTime = bag.Get<double>("PlayTime");
        PlaceBody(_goBody, table->siNumber, _goHoldemAnchor, _goOfcAnchor);
        // Started last, because the routine reads the opening time, the play time and the table
        // set above.
        StartRoutine(DoCountDown());
        return true;
    }

private:
    Routine DoCountDown() {
        co_await Seconds(kFirstTick);
        // PlayTime is how long the warning stays up, not how long the game has left. Opened at 100
        // with a PlayTime of 5, it runs its passes until the clock has gone past 106 and then
        // closes.
        while (Clock::Time() - _popupOpenTime <= _playTime + 1) {
            // Looked up again on each pass. If the table is gone or has no valid end time, the
            // label shows dashes and the popup still runs out its time. A remainder below zero,
            // such as -3, is shown as 0.
            const auto table = _tableInfo.lock();
            if (!table || !table->clubGameExpireTime.isValid())
                _textRemainTime.SetText("--:--:--");
            else
                _textRemainTime.SetText(
                    GlobalFunction::GetTimeStringHour(std::max<int64_t>(0, table->GetClubGameRemainSeconds())));
            co_await Seconds(kTick);
        }
        ClosePopup();
    }

    UI_FIELD(Label, _textRemainTime);
    UI_FIELD(Node, _goHoldemAnchor);
    UI_FIELD(Node, _goOfcAnchor);
    UI_FIELD(Node, _goBody);

    int64_t _gcKey = 0;
    double _playTime = 0;
    double _popupOpenTime = 0;
    int32_t _clubNumber = 0;
    QDateTime _startTime;
    std::weak_ptr<TableInfo> _tableInfo;
};

REGISTER_BEHAVIOUR(ClubHomeGameTimePopup);

// --- A viewer who does not sit down leaves after a minute
//
// The call-time and ratholing popups are twins: both count a minute down and then take the viewer from the table.
// Taking a seat in that minute stops the count without leaving.

class ClubLeaveCountdownPopup : public TablePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _gcKey = bag.Get<int64_t>("gcKey");
        if (!TableOf(_gcKey) || !TablePopup::ShowPopup())
            return false;
        _startTime = Clock::Time();
        // Begin must come before ShowRemaining, since Message uses what Begin has read from the
        // bag. The full 60 is drawn here so that the label is not blank until the first pass.
        Begin(bag);
        ShowRemaining(kLeaveSeconds);
        StartRoutine(DoCountDown());
        return true;
    }

protected:
    // Reads the bag and sets _msg.
    virtual void Begin(const JQVariant& bag) = 0;
    // Gives the whole text for a number of seconds left. It is called on every pass, so it should
    // stay cheap and change nothing.
    virtual QString Message(int secondsLeft) const = 0;

    QString _msg;

private:
    void Awake() override {
        // Cancelling does not stop the departure; it leaves at once instead of waiting for the
        // minute to end.
        _buttonCancel.OnClick(this, [this] {
            UIUtil::PlayClick();
            Leave();
        });
    }

    void ShowRemaining(int secondsLeft) { _textMessage.SetText(Message(secondsLeft)); }

    Routine DoCountDown() {
        // The first pass can close the popup, so it waits a moment and lets ShowPopup finish.
        co_await Seconds(kFirstTick);
        while (true) {
            // A viewer who sits down in that minute has done what it asks: leaving then would take a seated player
            // away from the game, so the count ends there.
            const auto table = TableOf(_gcKey);
            // Tested before the time, so a player who sits down in the last tick stays at the
            // table. If the table's record is gone, the count simply runs on to Leave.
            if (table && table->IsMyPlayerInTable()) {
                ClosePopup();
                co_return;
            }
            // The fraction is cut off: after 0.9 seconds the label still reads 60, and after 59.95
            // it reads 1. Past 60 the loop ends before drawing, so a negative number is never
            // shown.
            const int elapsed = static_cast<int>(Clock::Time() - _startTime);
            if (Clock::Time() - _startTime > kLeaveSeconds)
                break;
            ShowRemaining(kLeaveSeconds - elapsed);
            co_await Seconds(kTick);
        }
        Leave();
    }

    void Leave() {
        // The key is copied first so that nothing after ClosePopup reads a member of a popup that
        // may be gone.
        const int64_t gcKey = _gcKey;
        ClosePopup();
        LeaveTable(gcKey);
    }

    UI_FIELD(Label, _textMessage);
    UI_FIELD(Button, _buttonCancel);

    int64_t _gcKey = -1;
    double _startTime = 0;
};

class ClubHomeGameCallTimePopup final : public ClubLeaveCountdownPopup {
    void Begin(const JQVariant& bag) override {
        // The bag holds seconds: 600 becomes 10 minutes.
        _callTimeMinute = bag.Get<int32_t>("CallTime") / 60;
        _msg = Terms::Format("club_noti_calltime", _callTimeMinute, kLeaveSeconds);
    }
    // The term has places for both the minutes and the seconds left, so the sentence is formatted
    // anew on each pass.
    QString Message(int secondsLeft) const override {
        return Terms::Format("club_noti_calltime", _callTimeMinute, secondsLeft);
    }

    int32_t _callTimeMinute = 0;
};

class ClubHomeGameRatholingPopup final : public ClubLeaveCountdownPopup {
    void Begin(const JQVariant& bag) override {
        _msg = Terms::Format("ratholling_enter_table", bag.Get<int32_t>("RatholingTime") / 60);
    }
    // The sentence from Begin stays fixed and the seconds are put after it, so 42 seconds left
    // ends in "42(s)".
    QString Message(int secondsLeft) const override { return Format("{0} {1}(s)", _msg, secondsLeft); }
};

REGISTER_BEHAVIOUR(ClubHomeGameCallTimePopup);
REGISTER_BEHAVIOUR(ClubHomeGameRatholingPopup);

// --- The result; closing it closes the table

class gridItem_ClubRingGameResult final : public Behaviour {
public:
    // Sets the same six parts as ShowInsurance, so a row comes out right even if it showed the
    // other kind before. A part added to one method belongs in the other too.
    void ShowPlayer(const P_Club_Game_Result_INFO::PlayerResult& result, bool isMine) {
        _textNickname.SetText(result.nickname);
        _textBuyIn.SetText(GlobalFunction::DisplayClubChipText(result.buyinTotal));
        const QString winLoss = GlobalFunction::DisplayClubChipText(result.winLossTotal);
        // The plus is added here for a win only. A result of 0 gets neither a sign nor a colour of
        // its own and uses the normal text colour.
        _textResult.SetText(result.winLossTotal > 0 ? Format("+{0}", winLoss) : winLoss);
        _textResult.SetColor(result.winLossTotal > 0 ? "positive" : result.winLossTotal < 0 ? "negative" : "text");
        _panelBackground.SetHighlighted(isMine);
        _imageChip.SetActive(true);
    }

    // A line for the game's insurance, not for a player: a translated title takes the place of the
    // nickname, and there is no buy-in and no chip picture.
    void ShowInsurance(int64_t profit) {
        _textNickname.SetTerm("club_result_insurance");
        _textBuyIn.SetText({});
        _textResult.SetText(Format("+ {0}", GlobalFunction::DisplayClubChipText(profit)));
        _textResult.SetColor("positive");
        _panelBackground.SetHighlighted(false);
        _imageChip.SetActive(false);
    }

private:
    UI_FIELD(Panel, _panelBackground);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textResult);
    UI_FIELD(Image, _imageChip);
};

REGISTER_BEHAVIOUR(gridItem_ClubRingGameResult);

// Lists what each player won or lost, with the insurance line on top when there is one. Unlike the
// popups above, it does not ask for the table's record, and works from the values in its
// parameters.
class ClubHomeGameResultPopup final : public TablePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        if (!TablePopup::ShowPopup())
            return false;
        _gcKey = bag.Get<int64_t>("gcKey");
        _listResult = bag.Get<std::vector<P_Club_Game_Result_INFO::PlayerResult>>("Result");
        _allInInsuranceProfit = bag.Get<int64_t>("AllInInsuranceProfit");
        // A profit other than 0 takes one extra row: 4 results with insurance make 5 rows, without
        // it 4. FillRow must use the same test, or its indices would shift against this count.
        _scroll.SetCount(std::ssize(_listResult) + (_allInInsuranceProfit != 0 ? 1 : 0));
        // Insurance alone still fills a row, so the empty note needs both to be missing.
        _goEmpty.SetActive(_listResult.empty() && _allInInsuranceProfit == 0);
        return true;
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, &ClubHomeGameResultPopup::FillRow);
        _buttonClose.OnClick(this, &ClubHomeGameResultPopup::OnClickClose);
        _buttonConfirm.OnClick(this, &ClubHomeGameResultPopup::OnClickClose);
    }

    // Closed by the player, the result takes its table with it.
    void ClosePopup() override {
        // A second call on a closed popup stops here, so the table is not left twice.
        if (IsClose())
            return;
        // The key is taken out before the base closes the popup, and -1 is put in its place, so
        // the member no longer names a table that is being left.
        const int64_t gcKey = std::exchange(_gcKey, -1);
        TablePopup::ClosePopup();
        LeaveTable(gcKey);
    }

    void OnClickClose() {
        UIUtil::PlayClick();
        ClosePopup();
    }

    Node FillRow(int index) {
        const bool insurance = _allInInsuranceProfit != 0;
        // With insurance the players move down by one: index 0 gives -1, the insurance line, and
        // index 1 gives result 0.
        const int resultIndex = insurance ? index - 1 : index;
        // std::ssize is signed, which matters for the -1 of the insurance line. Compared with the
        // unsigned size(), -1 would turn into a huge number and the line would come back empty.
        if (resultIndex >= std::ssize(_listResult))
            return {};
        const Node row = _scroll.NewRow("Popup/Club/rows/ClubRingGameResultRow");
        auto* item = row.GetBehaviour<gridItem_ClubRingGameResult>();
        // Must be tested before _listResult is indexed, as -1 is not a valid position. The
        // viewer's own row is recognised by nickname and highlighted.
        if (resultIndex < 0)
            item->ShowInsurance(_allInInsuranceProfit);
        else
            item->ShowPlayer(_listResult[resultIndex],
                             _listResult[resultIndex].nickname == AccountManager::Instance().userName);
        return row;
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goEmpty);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonConfirm);

    int64_t _gcKey = -1;
    std::vector<P_Club_Game_Result_INFO::PlayerResult> _listResult;
    int64_t _allInInsuranceProfit = 0;
};

REGISTER_BEHAVIOUR(ClubHomeGameResultPopup);
