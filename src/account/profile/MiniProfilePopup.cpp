/*
 * Holds what the short profile popups share: filling the labels, choosing the buttons that fit the
 * relation, changing that relation on the server and counting down a call time. A derived popup
 * sets _userNo first, as the buttons and the countdown act on it. Each opening raises _opening,
 * and a routine that waits for the server compares the number it started with before it touches
 * the page.
 */
#include "account/profile/MiniProfilePopup.h"

#include "account/social/Relations.h"
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "table/core/records/TableInfoManager.h"

namespace {

constexpr int32_t kFollowRefused = -20101;
constexpr int32_t kBlockRefused = -20102;
constexpr double kErrorTime = 2;

// The text keys for one game code. A null game stands for a caption that is not looked up.
struct GameCaptions {
    int32_t code;
    const char* game;
    const char* wins;
    const char* biggest;
};

constexpr GameCaptions kGameCaptions[] = {
    {1, "common_sng", "profile_tournament_win", "profile_biggestprize"},
    {2, "common_mtt", "profile_tournament_win", "profile_biggestprize"},
    {101, "common_nlh", "pofile_ring_handswin", "profile_biggestpotwon"},
    {102, "common_plo", "pofile_ring_handswin", "profile_biggestpotwon"},
    {151, "common_ofc", "pofile_ring_handswin", "profile_biggestwon"},
    {200, nullptr, "profile_tournament_win", "profile_biggestprize"}, // captioned "Tourny"
};

// Null for a code outside the table; both callers then leave the captions as they are.
const GameCaptions* CaptionsOf(int32_t gameCode) {
    const GameCaptions* captions = std::ranges::find(kGameCaptions, gameCode, &GameCaptions::code);
    return captions == std::end(kGameCaptions) ? nullptr : captions;
}

} // namespace

// What one relation button does: the operation sent, the relation shown once it succeeds, and the
// refusal that has a mark of its own. Unfollow and release name no refusal and no mark.
struct MiniProfilePopup::RelationChange {
    int operation;
    Relation result;
    // The one refusal that the player is told of, and how.
    int32_t refusal = 0;
    Node refusalMark;
};

void MiniProfilePopup::Awake() {
    const auto bind = [this](const Button& button, const RelationChange& change) {
        button.OnClick(this, [this, change] { StartRoutine(DoChangeRelation(change)); });
    };
    bind(_buttonFollow, {2, Relation::Following, kFollowRefused, _goFollowErrorUI});
    bind(_buttonUnFollow, {3, Relation::None});
    bind(_buttonBlock, {4, Relation::Blocked, kBlockRefused, _goBlockErrorUI});
    bind(_buttonRelease, {5, Relation::None});
    _buttonMessage.OnClick(this, &MiniProfilePopup::OnClickMessage);
    _buttonTransfer.OnClick(this, &MiniProfilePopup::OnClickTransfer);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        OnClickClose();
    });
}

bool MiniProfilePopup::ShowPopup() {
    SoundManager::Instance().PlaySound(Sound::Popup);
    return Open();
}

bool MiniProfilePopup::Open() {
    // Raised before the popup shows, so that work begun in an earlier opening no longer matches. A
    // block sent in opening 3 and answered in opening 4 is dropped.
    ++_opening;
    return InstantiatePopup::ShowPopup();
}

// A refusal mark that is up when the popup goes must not be there at the next opening.
void MiniProfilePopup::OnDisable() {
    _goFollowErrorUI.SetActive(false);
    _goBlockErrorUI.SetActive(false);
}

void MiniProfilePopup::OnClickClose() {
    ClosePopup();
}

void MiniProfilePopup::OnClickMessage() {
    UIUtil::PlayClick();
    ClosePopup();
    PopupManager::Instance().ShowUserMessageDetailPopup(_userNo, _st);
}

void MiniProfilePopup::OnClickTransfer() {
    UIUtil::PlayClick();
    // The level tested is that of the player's own account, not of the profile shown, and a level
    // equal to the limit is enough. The nickname handed on is read back from its label, so it is
    // whatever ShowPlayer last wrote.
    if (AccountManager::Instance().level >= DataManager::GoldTransferLevel)
        PopupManager::Instance().ShowTransferPopup(_userNo, _textNickName.Text(), _userImage);
    else
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {},
                                                Terms::Format("transfer_lv_limit", DataManager::GoldTransferLevel));
}

void MiniProfilePopup::ShowPlayer(const QString& image, const QString& nickname) {
    _playerPortrait->SetAvatar(image);
    _textNickName.SetText(nickname);
}

void MiniProfilePopup::UpdateProfileInfo(const Profile& profile) {
    // Kept because OnClickTransfer passes the image on later.
    _userImage = profile.image;
    ShowPlayer(profile.image, profile.nickname);
    _textUID.SetText(Format("(UID : {0})", profile.uid));
    _textLevel.SetText(Format("LV {0}", profile.level));
    _textLevel.SetActive(true);
    SetHistoryString(profile.winPlayed, profile.biggest);
}

void MiniProfilePopup::SetHistoryString(const QString& winPlayed, const QString& biggest) {
    _textWinPlayed.SetText(winPlayed);
    bool isAmount = false;
    // The whole text must be a number that fits 64 bits. "12345" is taken as 123.45 gold and goes
    // to the chip formatter, while "-", "12.5" or an empty text is shown as it came.
    const int64_t amount = biggest.toLongLong(&isAmount);
    _textBiggestPot.SetText(isAmount ? GlobalFunction::DisplayChipText(amount) : biggest);
}

void MiniProfilePopup::SetBiggestText(int32_t gameCode) {
    if (const GameCaptions* captions = CaptionsOf(gameCode))
        _textBiggest.SetTerm(captions->biggest);
}

void MiniProfilePopup::ShowUserLabel(int32_t label) {
    _goTeamPro.SetActive(label == static_cast<int32_t>(_e_client_label::_e_client_labelTeamPro));
    _goAmbassador.SetActive(label == static_cast<int32_t>(_e_client_label::_e_client_labelAmbassador));
}

void MiniProfilePopup::ShowButton(Relation relation) {
    InGameShowButton(relation);
    _buttonTransfer.SetActive(relation == Relation::None || relation == Relation::Following);
}

// None shows follow, block and message; Following shows unfollow, block and message; Blocked shows
// release alone. Unknown, or a number from the server outside the enum, hides all five.
void MiniProfilePopup::InGameShowButton(Relation relation) {
    const bool isReachable = relation == Relation::None || relation == Relation::Following;
    _buttonFollow.SetActive(relation == Relation::None);
    _buttonUnFollow.SetActive(relation == Relation::Following);
    _buttonBlock.SetActive(isReachable);
    _buttonMessage.SetActive(isReachable);
    _buttonRelease.SetActive(relation == Relation::Blocked);
}

void MiniProfilePopup::SetGameTypeText(int32_t gameCode) {
    const GameCaptions* captions = CaptionsOf(gameCode);
    if (!captions)
        return;
    // Code 200 has no game key, so the key is tested before it is looked up. For 101 the caption
    // joins the terms for the game and for the history with a space.
    _textGameType.SetText(captions->game ? Format("{0} {1}", Terms::Get(captions->game), Terms::Get("common_history"))
                                         : QString("Tourny"));
    _textHandWinPlayed.SetTerm(captions->wins);
}

namespace {

// The seated player's call time at that table, or none when the table or the player has gone.
std::optional<int64_t> CallTimeLeft(int64_t gcKey, int64_t userNo) {
    // Looked up afresh on each call, so that the countdown holds neither table nor player across
    // its waits.
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    const auto player = table ? table->GetUserInfo(userNo) : nullptr;
    if (!player)
        return std::nullopt;
    return player->GetCurrentCallTime();
}

} // namespace

void MiniProfilePopup::SetCallTime(int64_t gcKey) {
    const std::optional<int64_t> left = CallTimeLeft(gcKey, _userNo);
    if (!left)
        return;
    // A countdown from an earlier call would go on writing to the same label, perhaps for another
    // table.
    _callTimeCountdown.Stop();
    if (*left > 0) {
        _callTimeCountdown = StartRoutine(DoUpdateCallTime(gcKey));
    } else {
        _textCallTime.SetText({});
        _textCallTime.SetActive(false);
    }
}

// Goes on after the call time has run out, so that a call time that starts again shows; ends when the table or the
// player has gone.
Routine MiniProfilePopup::DoUpdateCallTime(int64_t gcKey) {
    // The time is read again on each pass, ten times a second, rather than counted down here. At 3
    // the label shows; at 0 it is emptied and hidden but the loop goes on; only a missing value
    // ends it.
    for (std::optional<int64_t> left; (left = CallTimeLeft(gcKey, _userNo));) {
        if (*left >= 1)
            _textCallTime.SetTerm("game_profile_ct", GlobalFunction::GetTimeStringSecond(*left, false));
        else
            _textCallTime.SetText({});
        _textCallTime.SetActive(*left >= 1);
        co_await Seconds(0.1);
    }
}

// The change is taken by value, so that the routine has its own copy through both waits.
Routine MiniProfilePopup::DoChangeRelation(RelationChange change) {
    UIUtil::PlayClick();
    const uint32_t opening = _opening;
    const WebAnswer answer = co_await Relations::Change(_userNo, static_cast<Relations::Action>(change.operation));
    if (opening != _opening)
        co_return; // the relation it answers may be another player's, or older than the one shown now
    if (!answer.Arrived()) {
        JQDebug::Log("MiniProfilePopup", "Response error {0}", answer.error);
    } else if (answer.Succeeded()) {
        // The buttons follow the relation that was asked for, without fetching the profile again.
        // Unfollow and release end in None and close the popup; follow and block leave it open.
        ShowButton(change.result);
        if (change.result == Relation::None)
            ClosePopup();
    } else if (answer.result == change.refusal) {
        change.refusalMark.SetActive(true);
        co_await Seconds(kErrorTime);
        change.refusalMark.SetActive(false);
    }
}
