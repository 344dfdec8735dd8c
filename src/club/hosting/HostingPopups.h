#pragma once

// The popups of a club game that the hosting commands speak to: the host's settings at the table, and the two lists of
// buy-ins that wait for a host's approval, at a table and in the lobby.

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "protocol/club/ClubHostingMessages.h"
#include "protocol/table/PlayMessages.h"
#include "table/actions/popups/TablePopup.h"

#include <variant>

struct TableInfo;

// A switch of the host's settings moves only when an answer or a push says so; a tap only asks.
class ClubHomeGameHostSettingPopup final : public TablePopup {
public:
    using Option = P_Club_Option_Change_REQ::_e_opt_t;

    bool ShowPopup() override;
    // Automatic extension, authorised buy-in or automatic table generation; any other option does nothing.
    void SetSlider(Option option, bool on);
    // The remaining automatic extensions and tables.
    void UpdateInfo();

private:
    void Awake() override;
    std::shared_ptr<TableInfo> Table() const;
    void OnClickAuthorizedBuyin();
    // Either can only be switched off, after the player confirms.
    void OnClickSwitchOff(const Toggle& toggle, Option option);
    void OnClickExtendDuration();
    void OnClickDisband();

    UI_FIELD(Node, _goRingBackground);
    UI_FIELD(Node, _goTournamentBackground);
    UI_FIELD(Label, _textAutoTableGeneration);
    UI_FIELD(Label, _textAutoExtension);
    UI_FIELD(Toggle, _toggleAuthorizedBuyin);
    UI_FIELD(Toggle, _toggleAutoTableGeneration);
    UI_FIELD(Toggle, _toggleAutoExtension);
    UI_FIELD(Button, _buttonExtendDuration);
    UI_FIELD(Button, _buttonDisband);
    UI_FIELD(Button, _buttonClose);

    int64_t _gcKey = -1;
    int32_t _clubNumber = 0;
    QString _msg;
};

// The players who wait at one table, or in one club tournament, for a host to let them buy in.
class ClubAuthorizedBuyinListPopup final : public TablePopup {
public:
    bool ShowPopup() override;
    // Off empties the list.
    void SetAuthToggle(bool on);

private:
    void Awake() override;
    void OnDisable() override;
    bool IsTournament() const { return _tournamentIndex != 0; }
    void OnRingList(const JQVariant& bag);
    void OnTournamentList(const JQVariant& bag);
    void OnClickToggle();
    void ShowList();

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Toggle, _toggleAuthorizedBuyin);
    UI_FIELD(Node, _goEmpty);
    UI_FIELD(Button, _buttonClose);

    int64_t _gcKey = -1;
    std::vector<P_Club_Auth_Buyin_List_RES::UserData> _listRingGameUser;
    std::vector<_s_autho_reg> _listSNGUser;
    int32_t _tournamentIndex = 0;
    uint32_t _tableNumber = 0;
};

// A club tournament's waiting registrations, from its information popup in the lobby.
class ClubAuthorizedBuyinListLobbyPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    // On asks the list, off empties it and puts out the information popup's mark.
    void SetAuthorizedBuyin(bool on);

private:
    void Awake() override;
    void OnDisable() override;
    void AskList();
    void OnList(const JQVariant& bag);
    void OnClickToggle();
    void ShowList();

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Toggle, _toggleAuthorizedBuyin);
    UI_FIELD(Node, _goEmpty);
    UI_FIELD(Button, _buttonClose);

    int32_t _tableNumber = -1;
    int32_t _tourNumber = -1;
    std::vector<_s_autho_reg> _listUser;
};
