#pragma once

#include "account/profile/ProfileGameInfo.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/widgets/PlayerPortrait.h"

// The player's own profile page: who the player is, the balances, the level, and the statistics of one kind of game at
// a time, over lobby games or over club games. The account commands refresh it through the four setters.
class LobbyProfilePopup final : public InstantiatePopup {
public:
    enum class E_GAME_TYPE { Unknown = -1, NLH, PLO, OFC, MTT, SNG, MAX };
    enum class E_ROOM_TYPE { Unknown = -1, Gold = 11, Club = 12, MAX };

    bool ShowPopup() override;

    // Each reads the account again.
    void SetCurrency();
    void SetUserImage();
    void SetCountry();
    void ChangeNickname();

    // The statistics kind that a tab shows, or 0.
    static int32_t GetSiNumber(E_GAME_TYPE type);
    // Whether the nickname may be changed now; tells the player when not.
    static bool CheckChangeNickName();

private:
    struct Account {
        int32_t level = 0;
        int64_t experience = 0;
        int64_t nextLevel = 0;
        int64_t rewardPoints = 0; // hundredths
        QString uid;
    };

    void Awake() override;
    Routine DoGetAccount();
    Routine DoGetStatistics();
    void UpdateInfo(const Account& account);
    void ShowUserLabel();
    void UpdateGameInfo();
    const MyProfileData* GetGameInfo(int32_t siNumber) const;
    void OnClickTab(E_GAME_TYPE type);
    void OnClickRoom(E_ROOM_TYPE type);

    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textNick);
    UI_FIELD(Label, _textUID);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Label, _textJewel);
    UI_FIELD(Label, _textLevel);
    UI_FIELD(Label, _textExp);
    UI_FIELD(Label, _textRP);
    UI_FIELD(Node, _goAmbassador);
    UI_FIELD(Node, _goTeamPro);
    UI_FIELD(Gauge, _imageLevelGauge);
    UI_FIELD(ProfileGameInfo, _gameInfoNLHPLO);
    // Made when their kind of game is first chosen (Deferred::Show).
    UI_FIELD(Node, _gameInfoTourny);
    UI_FIELD(Node, _gameInfoOFC);
    UI_FIELD(Button, _btnQuestionMark);
    UI_FIELD(Toggle, _goLobbyGame);
    UI_FIELD(Toggle, _goClubGame);
    UI_FIELDS(Toggle, _toggleGameType); // in the order of E_GAME_TYPE
    UI_FIELD(Button, _btnChangeImage);
    UI_FIELD(Button, _btnChangeNickName);
    UI_FIELD(Button, _buttonClose);

    E_GAME_TYPE _curGameType = E_GAME_TYPE::Unknown;
    E_ROOM_TYPE _roomType = E_ROOM_TYPE::Gold;
    std::vector<MyProfileData> _dataList;
    // Only the answer to the latest statistics request is shown.
    uint32_t _statisticsRequest = 0;
};
