#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "net/TableDataInfo.h"
#include "protocol/club/ClubGameMessages.h"

// One club game in a list: a ring table, or a club tournament or sit-and-go. A ring row's button takes a seat at the
// table; a tournament row opens its information, or enters a running sit-and-go.
class gridItem_Club_Game_Table final : public Behaviour {
public:
    static Node Build(const ListView& list, int32_t clubNumber, const _s_club_list_info& game);
    void Set(int32_t clubNumber, const _s_club_list_info& game);

private:
    void Awake() override;
    void SetRing();
    void SetTournament();
    void ShowClock();
    Routine RunClock();
    void OnClickEnter();
    static TableDataInfo SitAndGoTable(const _s_club_list_info& game);
    void OnClickInformation();
    // Writes the states that the tournament's information learns into this row's record, while it still shows that
    // tournament.
    std::function<void(_e_state)> StateWriter();
    // False while the last tap is less than 2 s old.
    bool TakeTap();

    UI_FIELD(Label, _textName);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textEntry);
    UI_FIELD(Label, _textStake);
    UI_FIELD(Label, _textTime);
    UI_FIELD(Label, _textGameType);
    UI_FIELD(Label, _textGameType2);
    UI_FIELD(Node, _goAuthorized);
    UI_FIELD(Node, _goUnion);
    UI_FIELD(Node, _goRegistered);
    UI_FIELD(Node, _goWaiting); // a sit-and-go that has not started
    UI_FIELDS(Icon, _options);
    UI_FIELD(Button, _buttonEnter);
    UI_FIELD(Button, _buttonInformation);

    int32_t _clubNumber = 0;
    _s_club_list_info _game;
    QDateTime _instant; // a started ring game's end, or a tournament's start
    bool _isTapped = false;
    RoutineHandle _clock;
};
