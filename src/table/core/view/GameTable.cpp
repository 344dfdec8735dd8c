/*
 * Ties one table's view to the record it shows, and turns clicks and the back key into popups and
 * server requests. Initialize points the view at a record and copies its key and slot; Clear lets
 * go of it, and the same view can be initialized again. The record is held weakly, so the handlers
 * that need it fetch it through GetTableInfo and do nothing once it has gone. CloseTable either
 * passes requests to the desktop link, or tells the server itself and goes on to LeaveView, which
 * has the controller destroy the view.
 */
#include "table/core/view/GameTable.h"

#include "club/core/ClubManager.h"
#include "engine/Input.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/seats/DealerButton.h"
#include "table/core/seats/SeatRing.h"
#include "table/core/view/GameTableController.h"
#include "tournament/TournamentManager.h"

namespace {

constexpr auto kLog = "GameTable";
// Seconds that LeaveView keeps the table beneath the opening club home.
constexpr double kClubHomeOpeningTime = 0.5;

struct Felt {
    const char* sprite;
    const char* textColor;
    const char* shadowColor;
    const char* farShadowColor;
};

// In the order of FeltColor.
constexpr Felt kFelts[] = {
    {"table_green", "#44CBB5", "#006A59", "#001A16"},  {"table_red", "#FFA9AD", "#F48083", "#000000"},
    {"table_purple", "#EEA5FF", "#DC72ED", "#000000"}, {"table_blue", "#AFD9FF", "#33972F", "#000000"},
    {"table_black", "#C2C2DE", "#707AC0", "#000000"},
};

// The enum value is the index into kFelts, so a new colour needs its entry at the same position:
// Magenta is 2 and gives table_purple.
const Felt& FeltOf(GameTable::FeltColor color) {
    return kFelts[static_cast<int>(color)];
}

// Leaving a sit-and-go that has not begun gives the place up.
bool HoldsSitAndGoPlace(const TableInfo& table) {
    return table.tourType == _e_tour_type::sng_game &&
           TournamentManager::Instance().IsRegistTournament(table.tournamentIndex);
}

// Relies on the order of the states: reg itself and whatever has a lower value count as not begun.
bool IsBeforeStart(const TableInfo& table) {
    return table.tourState <= _e_state::reg;
}

void CloseThroughLobby(DesktopLink& desktop, const TableInfo& table) {
    const bool isEmpty = table.GetPlayerCount() == 0;
    // Here a held place is also given up after the start if the player is at the table. The cancel
    // goes out ahead of the close.
    if (!isEmpty && HoldsSitAndGoPlace(table) && (IsBeforeStart(table) || table.IsMyPlayerInTable()))
        desktop.RequestRegistrationCancel(table.gcKey, table.tournamentIndex, table.number);
    desktop.RequestClose(table.gcKey, isEmpty);
}

} // namespace

void GameTable::Awake() {
    _seatRing = FindPart<SeatRing>();
    _dealerButton = FindPart<DealerButton>();
    _tablePopupController = FindPart<TablePopupController>();
    _transformMenuButton.OnClick(this, &GameTable::OnClickMenuButton);
    _goHandHistoryButton.OnClick(this, &GameTable::OnClickHandHistoryButton);
    _goEmojiButton.OnClick(this, &GameTable::OnClickEmoticonButton);
    _goCheatButton.SetActive(Settings::Get().developer);
    _goCheatButton.OnClick(this, [this] { PopupManager::Instance().ShowCheatPopup(_gcKey); });
    _goAuthorizedBuyinButton.OnClick(this, &GameTable::OnClickAuthorizedBuyinButton);
}

void GameTable::Initialize(const std::shared_ptr<TableInfo>& tableInfo) {
    if (!tableInfo)
        return;
    // Set first, because the club time check, the host test and the buy-in poll below read the
    // record through GetTableInfo.
    _tableInfo = tableInfo;
    _gcKey = tableInfo->gcKey;
    _index = tableInfo->index;
    // A view can be entered anew after a close; left true, the flag would make CloseTable do
    // nothing.
    _isClosing = false;
    // Copied, so that IsBuiltFor still knows what the view was laid out for when the record
    // changes or goes.
    _gameLimit = tableInfo->gameType;
    _ringType = tableInfo->ringType;
    JQDebug::Log(kLog, "[{0}]", _gcKey);

    SetDealerButton(-1);
    _textMessage.SetActive(false);

    CheckClubHomeGameRemainTime();
    ShowAuthorizedNotiIcon(false);
    _goAuthorizedBuyinButton.SetActive(IsClubHost());
    SetAuthorizedBuyin(tableInfo->isAuthorizedBuyin);
    if (tableInfo->myClubNumber != 0 && !DesktopLink::Current())
        PopupManager::Instance().CloseClubLobbyPopup(tableInfo->myClubNumber);
}

void GameTable::Clear() {
    JQDebug::Log(kLog, "Clear");
    if (const auto table = GetTableInfo())
        table->Clear();
    // GetTableInfo is null from here on, even if another owner keeps the record alive, so the
    // approval and club time loops end at their next check.
    _tableInfo.reset();
    SetDealerButton(-1);
    _textMessage.SetActive(false);
    _seatRing->Clear();
    _isInit = false;
}

void GameTable::Reset() {
    if (const auto table = GetTableInfo())
        table->Reset();
    _textHandNumber.SetText({});
}

void GameTable::RefreshCardImage() {
    _seatRing->RefreshCardImage();
}

bool GameTable::IsBuiltFor(const TableInfo& table) const {
    return table.gameType == _gameLimit && table.ringType == _ringType;
}

MultiTableButton* GameTable::GetMultiTableButton() const {
    const GameTableController* host = GameTableController::Current();
    return host ? host->GetMultiTableButton(_index) : nullptr;
}

void GameTable::SetSelect(bool selected) {
    _isSelect = selected;
    Root().SetDrawn(selected);
    if (selected && _seatRing)
        _seatRing->RedrawTimers();
}

// With a desktop link the window's focus decides, so a selected table there can still count as not
// shown.
bool GameTable::IsShow() const {
    const DesktopLink* desktop = DesktopLink::Current();
    return desktop ? desktop->IsFocus() : _isSelect;
}

bool GameTable::IsPopupOpened() const {
    return _tablePopupController->IsShowInstantiatePopup();
}

bool GameTable::IsPopupOpened(PopupType type) const {
    return _tablePopupController->IsShowPopup(type);
}

void GameTable::DisplayHandNumber(int64_t handNumber) {
    _textHandNumber.SetText(Format("#{0}", handNumber));
}

void GameTable::ShowMessage(const QString& text, double seconds) {
    _textMessage.SetText(text);
    _textMessage.SetActive(true);
    // Without this, the timer of an earlier message would hide the new one too soon: with 5
    // seconds asked at 0 and again at 3, the text would vanish at 5 instead of 8.
    CancelInvoke("HideMessage");
    Invoke("HideMessage", seconds, [this] { _textMessage.SetActive(false); });
}

void GameTable::SetFelt(FeltColor color) {
    _imageTable.SetSprite(FeltOf(color).sprite);
}

void GameTable::SetTextInfoColor(FeltColor color, const Label& text) {
    text.SetColor(FeltOf(color).textColor);
    text.Set("styleColor", FeltOf(color).shadowColor);
    text.Set("farShadowColor", FeltOf(color).farShadowColor);
}

void GameTable::SendGameEndReq(int64_t stageNumber, double delay) {
    JQDebug::Log(kLog, "SendGameEndReq Stage Number[{0}] Delay [{1}]", stageNumber, delay);
    const auto endHand = [this, stageNumber] {
        Reset();
        NetworkManager::Instance().game_Stage_End_Complete_REQ(_gcKey, stageNumber);
    };
    // Even one frame later, the reset would wipe the first effects of a next hand that is already waiting.
    if (delay > 0)
        After(delay, endHand);
    else
        endHand();
}

void GameTable::CloseTable() {
    const auto table = GetTableInfo();
    if (!table || _isClosing)
        return;
    if (DesktopLink* desktop = DesktopLink::Current())
        return CloseThroughLobby(*desktop, *table);

    // Set before anything is sent, since the view can live on for half a second in LeaveView and a
    // second call must not repeat the requests.
    _isClosing = true;
    NetworkManager& network = NetworkManager::Instance();
    if (HoldsSitAndGoPlace(*table) && IsBeforeStart(*table))
        network.lcs_tgm_P_MTT_Registration_Cancel_REQ(table->tournamentIndex, static_cast<int32_t>(table->number));
    network.conn_P_Close_REQ(_gcKey);
    // The slot's tunnel stays open until the server has answered, so no other table may take the slot before that.
    if (network.IsLsConnected())
        TableInfoManager::Instance().AddReserveTableIndex(_index);
    LeaveView(*table);
}

void GameTable::LeaveView(const TableInfo& table) {
    // The slot is copied because the removal may run later, and it destroys this very view.
    const auto remove = [index = _index] { GameTableController::Current()->RemoveTable(index); };
    const ClubInfo* club = ClubManager::Instance().GetClub(table.myClubNumber);
    // With another table still open, the controller brings that one forward and no lobby shows, so
    // the club home is needed only when the last table closes.
    if (!club || TableInfoManager::Instance().GetTableCount() > 1)
        return remove();
    // The club's home slides in over the table, so the lobby is never seen in between.
    PopupManager::Instance().ShowClubLobbyPopup(table.myClubNumber, club->memberType);
    NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(table.myClubNumber);
    After(kClubHomeOpeningTime, remove);
}

void GameTable::Update() {
    const GameTableController* host = GameTableController::Current();
    // Tables behind the front one are updated too; without the selection test, one press would be
    // handled by each of them.
    if (Input::BackPressed() && _isSelect && host && host->IsShow())
        OnBackKey();
}

// The press sinks layer by layer: the lobby's popups, then the table's own controls, then the
// table's popup controller. An open popup of the table's own skips the controls, so they stay as
// they are beneath it.
void GameTable::OnBackKey() {
    // The lobby's popups lie above the table's own. One that keeps the key, as a box waiting for its answer does,
    // keeps it from everything beneath it too.
    PopupManager& popups = PopupManager::Instance();
    if (popups.OnAOSBackInGame() || popups.IsShowInstantiatePopup())
        return;
    if (!_tablePopupController->IsShowInstantiatePopup() && CloseControlsOnBack())
        return;
    if (const auto table = GetTableInfo())
        _tablePopupController->OnAOSBack(_gcKey, table->IsClubHomeRingGame());
}

void GameTable::OnClickMenuButton() {
    const auto table = GetTableInfo();
    if (!table || PopupManager::Instance().GetInstantiatePopup(PopupType::InGameTableList))
        return;
    UIUtil::PlayClick();
    if (table->IsClubHomeRingGame())
        _tablePopupController->ShowTableMenuWithTimerPopup(_gcKey);
    else
        _tablePopupController->ShowTableMenuPopup(_gcKey);
}

void GameTable::OnClickHandHistoryButton() {
    const auto table = GetTableInfo();
    if (!table)
        return;
    // The request names the hands that the record already holds; for a record without history the
    // list goes out empty.
    std::vector<int64_t> heldHands;
    for (const P_Hnd_Hst_Data& hand : table->GetHandHistoryList())
        heldHands.push_back(hand.stage_no);
    UIUtil::PlayClick();
    NetworkManager::Instance().game_P_Hnd_Hst_List_REQ(_gcKey, heldHands);
}

void GameTable::OnClickEmoticonButton() {
    if (!GetTableInfo())
        return;
    UIUtil::PlayClick();
    _tablePopupController->ShowCommunityPopup(_gcKey);
}
