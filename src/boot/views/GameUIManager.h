#pragma once

// The registry of the view roots. Each view registers itself when it is made; a getter gives null before that and
// once the view is gone.

#include "framework/JQMonoSingleton.h"

class ClubListController;
class GameTableController;
class IntroController;
class LobbyController;

// What the session asks of the lobby. LobbyController derives from it; its root is hidden behind the game room.
class LobbyView : public Behaviour {
public:
    // The list subscription of the page in front.
    virtual void StopPageUpdates() = 0;
    virtual void RestartPageUpdates() = 0;

    // Uncollected gifts and unread notices together.
    virtual void SetInboxAlram(int count) = 0;
    virtual void RefreshMessageCount() = 0;
};

// What the session asks of the game room. GameTableController derives from it.
class GameRoomView : public Behaviour {
public:
    // The app goes to the background: closes the table's popups, except a buy-in or else a rebuy.
    // False when the slot has no table view.
    virtual bool ClosePopupsForBackground(int64_t gcKey) = 0;
    // The card design has changed.
    virtual void RefreshCardImage() = 0;
};

class GameUIManager final : public JQMonoSingleton<GameUIManager> {
public:
    void SetIntroUI(Weak<IntroController> intro) { _introController = std::move(intro); }
    IntroController* GetIntroUI() const { return _introController; }

    template <class Controller>
    void SetLobbyUI(Controller* lobby) {
        _lobbyController = lobby;
        _lobbyView = lobby;
    }
    LobbyController* GetLobbyUI() const { return _lobbyController; }
    LobbyView* GetLobbyView() const { return _lobbyView; }

    void SetClubUI(Weak<ClubListController> clubs) { _clubController = std::move(clubs); }
    ClubListController* GetClubUI() const { return _clubController; }

    template <class Controller>
    void SetGameRoomUI(Controller* gameRoom) {
        _gameTableController = gameRoom;
        _gameRoomView = gameRoom;
    }
    GameTableController* GetGameTableUI() const { return _gameTableController; }
    GameRoomView* GetGameRoomView() const { return _gameRoomView; }

private:
    Weak<IntroController> _introController;
    Weak<LobbyController> _lobbyController;
    Weak<ClubListController> _clubController;
    Weak<GameTableController> _gameTableController;
    Weak<LobbyView> _lobbyView;
    Weak<GameRoomView> _gameRoomView;
};
