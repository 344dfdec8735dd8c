#pragma once

#include "boot/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/popups/PopupType.h"

#include <memory>

class DealerButton;
class MultiTableButton;
class SeatInfo;
class SeatRing;
class TableInfo;
class TablePopupController;

// What every table shows, whatever its game; its template derives from ui/Table/TableFrame.qml and adds a SeatRing and
// a DealerButton. GameTableController makes and destroys it. A table behind another is active but not drawn, so it
// plays on.
//
// The record can go while the view lives: GetTableInfo is then null, and whatever needs it does nothing.
class GameTable : public Behaviour {
public:
    enum class FeltColor { Green, Red, Magenta, Blue, Black };

    // Runs when the view is made, and again when the same slot is entered anew.
    virtual void Initialize(const std::shared_ptr<TableInfo>& tableInfo);
    // The player is being asked to act here.
    virtual bool IsAction() const { return false; }
    // Empties the record and the view, seats included.
    virtual void Clear();
    // Forgets the hand.
    virtual void Reset();
    virtual void RefreshCardImage();
    virtual void RefrshOFCResultScore() {}
    // What the back key closes at the table before its menu opens. False when there is nothing.
    virtual bool CloseControlsOnBack() { return false; }
    // A popup, keypad or sizing panel of the table's own is open.
    virtual bool IsInteracting() const { return IsPopupOpened(); }

    // The seats and cards are laid out once, for one game and one ring.
    bool IsBuiltFor(const TableInfo& table) const;

    int GetIndex() const { return _index; }
    int64_t GetGCKey() const { return _gcKey; }
    std::shared_ptr<TableInfo> GetTableInfo() const { return _tableInfo.lock(); }
    SeatRing* GetSeatRing() const { return _seatRing; }
    DealerButton* GetDealerButton() const { return _dealerButton; }
    TablePopupController* GetTablePopupController() const { return _tablePopupController; }
    // This table's button in the bar; null for a slot beyond the bar.
    MultiTableButton* GetMultiTableButton() const;
    const Node& GetMultiTableButtonsTransform() const { return _multiTableButtons; }

    void SetSelect(bool selected);
    bool IsSelected() const { return _isSelect; }
    // In front of the other tables: only such a table makes sounds.
    bool IsShow() const;
    bool IsPopupOpened() const;
    bool IsPopupOpened(PopupType type) const;

    // These keep the record, the rotation of the ring and the dealer button in step.
    void AddSeat(const std::shared_ptr<SeatInfo>& seatInfo);
    void RemoveSeat(int displaySeatIndex);
    void ArrangeByDisplaySeat();
    // Where a real seat is drawn at this kind of table.
    int ToDisplaySeat(int realSeatIndex) const;

    // Puts the button at the record's dealer, or hides it between hands.
    void RefreshDealerButton();
    void SetDealerButton(int displaySeatIndex);
    void ResetSeatActionDisplay();
    void ShowCallTime(bool show);
    void StopAllTimeBank();
    // Fetches the player's tags and notes on everybody seated, or on one of them.
    void GetUserTagInfo();
    void GetUserTagInfo(int64_t userNumber);
    void ShowTag(int64_t userNumber, int32_t tag, bool hasNote);

    void DisplayHandNumber(int64_t handNumber);
    void ShowMessage(const QString& text, double seconds);
    // The emoji and hand-history buttons, which only a seated player has.
    void ShowSeatedButtons(bool isSeated) {
        _goEmojiButton.SetActive(isSeated);
        _goHandHistoryButton.SetActive(isSeated);
    }
    void ShowAuthorizedNotiIcon(bool show) { _goAuthorizedNotiIcon.SetActive(show); }
    // A sprite of ui/sprites/table.
    void SetLogoImage(const QString& sprite) { _imageLogo.SetSprite(sprite); }
    void SetFelt(FeltColor color);
    static void SetTextInfoColor(FeltColor color, const Label& text);

    // After the delay, clears the table and tells the server that the hand's result has been shown.
    void SendGameEndReq(int64_t stageNumber, double delay);
    // For a club's host: polls the buy-ins that wait for approval.
    void SetAuthorizedBuyin(bool on);
    // Watches a club game's end and warns before it. Call it again when the game starts or its end moves: the
    // warnings then begin anew, and those that the new end has already passed are skipped.
    void CheckClubHomeGameRemainTime();
    bool IsWatchingClubGameEnd() const { return _clubTimeCheck.IsRunning(); }
    // Leaves the table.
    void CloseTable();
    // The player has left, and the view is about to go.
    bool IsClosing() const { return _isClosing; }

protected:
    // A derived class that overrides one of these calls it first.
    void Awake() override;
    void Update() override;
    // A sprite of ui/sprites/table, for a table of another shape.
    void SetFeltSprite(const QString& sprite) const { _imageTable.SetSprite(sprite); }

    // The first behaviour of that class in the template.
    template <class T>
    T* FindPart() const {
        const std::vector<T*> found = Root().GetBehavioursInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    Weak<SeatRing> _seatRing;
    Weak<DealerButton> _dealerButton;
    Weak<TablePopupController> _tablePopupController;
    int64_t _gcKey = 0;
    bool _isInit = false; // the derived view has built its seats

private:
    void OnClickMenuButton();
    void OnClickAuthorizedBuyinButton();
    void OnClickHandHistoryButton();
    void OnClickEmoticonButton();
    void OnBackKey();
    void LeaveView(const TableInfo& table);

    bool IsClubHost() const;
    Routine DoGetUserTagInfo(QString userNumbers);
    Routine DoCheckAuthorizedBuyinList();
    Routine DoCheckClubHomeGameTime();
    void ShowClubTimeWarning(int64_t remainSeconds);

    UI_FIELD(Node, _multiTableButtons);
    UI_FIELD(Button, _transformMenuButton);
    UI_FIELD(Image, _imageTable);
    UI_FIELD(Image, _imageLogo);
    UI_FIELD(Label, _textHandNumber);
    UI_FIELD(Label, _textMessage);
    UI_FIELD(Button, _goHandHistoryButton);
    UI_FIELD(Button, _goEmojiButton);
    UI_FIELD(Button, _goCheatButton);
    UI_FIELD(Button, _goAuthorizedBuyinButton);
    UI_FIELD(Node, _goAuthorizedNotiIcon);

    std::weak_ptr<TableInfo> _tableInfo;
    int _index = 0;
    _e_game_limit _gameLimit{};
    DataManager::SeatRingType _ringType{};
    bool _isSelect = false;
    bool _isClosing = false;
    size_t _clubTimeWarningsShown = 0;
    RoutineHandle _clubTimeCheck;
    RoutineHandle _authorizedBuyinPoll;
};
