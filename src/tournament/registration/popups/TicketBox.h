#pragma once

// The ticket box: the player's tickets in three tabs, and for one ticket the tournaments that take it. The detail's
// subscription lives while its panel shows; leaving it asks for the tickets again, so that used ones disappear.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "lobby/lists/Subscription.h"
#include "protocol/tournament/TournamentEntryMessages.h"

class JQVariant;

enum class TicketKind : int32_t { Normal = 0, Satellite = 1, LiveEvent = 2 };

// Which tab shows a ticket; none for a kind without one.
std::optional<TicketKind> TicketTabOf(int32_t ticketBuyin);
// Time left to the expiry, "yyyy-MM-dd HH:mm:ss" in UTC, negative once it has passed; none when the text is no date.
std::optional<std::chrono::milliseconds> TicketTimeLeft(const QString& endDate, const QDateTime& nowUtc);

class TournamentTicketBoxDetailPanel final : public Behaviour {
public:
    void SetTicketDetailList(TicketKind kind, int32_t ticketNo);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void slot_OnUpdateList(const JQVariant& bag);
    void OnClickCloseDetailButton();

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Node, _goNoDataText);
    UI_FIELD(Button, _buttonCloseDetail);

    std::vector<_s_list_info> _tournylists;
    int32_t _ticketNum = 0;
    Subscription _subscription;
};

class gridItem_TicketBox final : public Behaviour {
public:
    void Set(int index, const P_Ticket_List& ticket);

private:
    void Awake() override;
    void OnEnable() override;
    bool SetRemainTime();
    Routine RefreshRemainTime();
    void StartCountdown();

    UI_FIELD(Node, _goNormal);
    UI_FIELD(Node, _goLive);
    UI_FIELD(Node, _goTicketCount);
    UI_FIELD(Label, _textCount);
    UI_FIELD(Button, _goLiveEventButton);
    UI_FIELD(Label, _textTicketName);
    UI_FIELD(Label, _textExpireTime);
    UI_FIELD(Button, _buttonEnter);
    UI_FIELD(Button, _buttonInfo);

    int _index = 0;
    P_Ticket_List _info;
    RoutineHandle _countdown;
};
