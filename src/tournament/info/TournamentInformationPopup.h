#pragma once

// The lobby's full-screen popup of one multi-table tournament, from the tournament list or from a club's game list:
// five tabs that each stream while shown, and one main button that follows the tournament's state and the player's
// registration. Other screens find it by its type and read the tournament from it.

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/tournament/TournamentRecords.h"

#include <array>
#include <optional>

class JQVariant;

class Tournament_InformationPopup final : public InstantiatePopup {
public:
    using E_PANEL_TYPE = TournamentInformationPanel;
    enum class E_STATE_TYPE {
        Unknown = -1,
        Announced,
        Register,
        Unregister,
        Late_Reg,
        Enter,
        Finished,
        Observe,
        End,
        Pause,
        Invitational,
        Max
    };

    Tournament_InformationPopup() : InstantiatePopup(PopupType::Tournament_MTT_Information) {}

    // What decides the main button.
    struct Facts {
        bool club = false;
        bool started = false; // the start is not after now
        _e_state state = _e_state::none;
        bool invitational = false; // a later day of a multi-day tournament, played by those who came through
        bool registered = false;
        bool playing = false;
        bool reEntryPossible = false;
        bool lateRegistration = false;
    };
    static E_STATE_TYPE StateFor(const Facts& facts);

    // The open popup, or null.
    static Tournament_InformationPopup* Find();

    bool ShowPopup() override;
    void ClosePopup() override;

    // Recomputes the main button from the record.
    void UpdateInfo();
    // Called by the details tab on every update: a new state recomputes the button.
    void SetState(_e_state state);
    void SetLateRegTime(bool isOpen);
    void SetNotice(const QString& text);
    void HideNotice();
    void SetTicketCount(int32_t count);
    // Polls the requests for an authorised buy-in every 3 s while on, for a host of the club only.
    void SetAuthorizedBuyin(bool on);
    void ShowAuthorizedNotiIcon(bool show);

    int32_t GetClubNumber() const { return _clubNumber; }
    Button GetEditButton() const { return _editButtons; }
    _e_si_no GetSiNo() const;
    int32_t GetGSNo() const;
    // -1 without a record.
    int32_t GetTournamentIndex() const;
    QString GetTournamentName() const;
    int64_t GetTourStartTime() const;
    bool IsBubbleProtection() const { return _item && _item->is_bubble_protection; }
    bool IsMultiDayTourny() const { return _item && _item->is_multi_day_tour; }
    bool IsAllowMultiDayBuyIn() const { return _item && _item->is_multi_day_buyin; }
    E_STATE_TYPE GetState() const { return _tournyState; }
    E_PANEL_TYPE GetPanelType() const { return _panelType; }
    bool IsLateRegistration() const { return _isLrTime; }

private:
    void Awake() override;
    void OnDisable() override;

    void UpdateLobbyState(const _s_list_info& item);
    void UpdateClubState(const _s_club_list_info& item);
    void SetButtonState(E_STATE_TYPE state);
    void ShowPanel(E_PANEL_TYPE panel);
    void OnTabChosen(int index);
    void OnClickRegist();
    void OpenTable();
    void OnClickAuthorizedBuyin();
    void OnClickEdit();
    bool IsHost() const;
    Routine PollAuthorizedBuyin();
    void slot_OnTicketCount(const JQVariant& bag);

    UI_FIELD(Button, _buttonClose);
    UI_FIELDS(Node, _goPanel);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Button, _buttonRegist);
    UI_FIELD(Label, _textButton);
    UI_FIELD(Button, _goAuthorizedBuyinButton);
    UI_FIELD(Node, _goAuthorizedNotiIcon);
    UI_FIELD(Button, _editButtons);
    UI_FIELD(Node, _goNoticeBack);
    UI_FIELD(Label, _textNotice);
    UI_FIELD(Label, _textTicketCount);

    E_STATE_TYPE _tournyState = E_STATE_TYPE::Register;
    E_PANEL_TYPE _panelType = E_PANEL_TYPE::Unknown;
    // Copies of the opener's record; the details tab keeps their state up to date, and `_onState` the opener's own.
    std::optional<_s_list_info> _item;
    std::optional<_s_club_list_info> _clubListitem;
    std::function<void(_e_state)> _onState;
    int32_t _tourNumber = 0;
    int32_t _tableNumber = 0;
    int32_t _clubNumber = 0;
    bool _authorizedBuyin = false;
    bool _isAvailableTicket = false;
    bool _isLrTime = false;
    RoutineHandle _polling;
};
