/*
 * Shows how the tournament ended for the player, with the prize, rank and winning hand from the
 * reward notice. ShowPopup draws the hand first, then passes the notice to one of two layouts:
 * SetBubblePrize for a bubble protection, Set for the rest. Set sorts the result into lost, live
 * event seat, podium or other paid place, and plays a sound to match. From there the player
 * watches on, which first checks that the table still has players, or goes to the lobby.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/cards/CardBase.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"
#include "table/core/view/TableLookup.h"
#include "tournament/TournamentPrizeItem.h"
#include "tournament/table/popups/DigitImages.h"

// The player's result: a place with its prize, or the place at which they went out. The table stays, to watch.
class TournamentPrizePopup final : public TablePopup {
public:
    bool ShowPopup() override;

    // Card values of a hand written as "As Kd ...": suit times 13 plus rank from the ace; a blank card is 52.
    static std::vector<uint16_t> GetCardIndex(const QString& hand);

private:
    void Awake() override;
    void SetWinningHand(const QString& hand);
    void SetBubblePrize(const P_TGM_Reward_NOTI& reward);
    void Set(const P_TGM_Reward_NOTI& reward);
    void HideWatchingAfterTheEnd();
    void OnClickWatching();
    void OnClickLobby();

    UI_FIELD(Node, _goNormalPrize);
    UI_FIELD(Node, _goBubblePrize);
    UI_FIELD(Node, _goWinner);
    UI_FIELD(Node, _goFirst);
    UI_FIELD(Node, _goSecond);
    UI_FIELD(Node, _goThird);
    UI_FIELD(Node, _goAnotherWinner);
    UI_FIELD(Node, _goMultiDayWinner);
    UI_FIELD(Node, _goAbnormally);
    // Used for a live event seat as well as for paid places below the third.
    UI_FIELDS(Image, _imageAnotherWinnerRank);
    UI_FIELD(Node, _goLoser);
    UI_FIELD(Label, _textLoserRank);
    UI_FIELD(Node, _goCongratulations);
    UI_FIELD(Node, _goBusted);
    UI_FIELD(Node, _goReward);
    UI_FIELD(TournamentPrizeItem, _prizeFirst);
    UI_FIELD(TournamentPrizeItem, _prizeSecond);
    UI_FIELD(TournamentPrizeItem, _bubblePrize);
    UI_FIELD(Label, _textLiveEventTitle);
    UI_FIELDS(Image, _imageBubbleRank);
    UI_FIELD(Node, _goThankyou);
    UI_FIELD(Node, _goWinningHand);
    UI_FIELD(Button, _goWatchingBtn);
    UI_FIELD(Button, _buttonLobby);
    // Places 0 to 3 hold the hole cards and 4 to 8 the board, so the layout must bind at least
    // nine.
    UI_FIELDS(CardBase, _winningHand);

    int64_t _gcKey = 0;
};

REGISTER_BEHAVIOUR(TournamentPrizePopup);

namespace {

// The game is told by the number of cards alone: two hole cards and five on the board, or four and
// five.
constexpr auto kHoldemCards = 7;
constexpr auto kOmahaCards = 9;
constexpr uint16_t kBlankCard = 52;

} // namespace

void TournamentPrizePopup::Awake() {
    _goWatchingBtn.OnClick(this, &TournamentPrizePopup::OnClickWatching);
    _buttonLobby.OnClick(this, &TournamentPrizePopup::OnClickLobby);
}

bool TournamentPrizePopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    const P_TGM_Reward_NOTI* held = bag.GetObject<P_TGM_Reward_NOTI>("RewardInfo");
    if (!held) {
        JQDebug::LogErr("TournamentPrizePopup", "ShowPopup - no RewardInfo");
        return false;
    }
    if (!TablePopup::ShowPopup())
        return false;
    _gcKey = bag.Get<int64_t>("gcKey");
    // A copy, so what follows does not depend on the bag still holding the object.
    const P_TGM_Reward_NOTI reward = *held;
    SetWinningHand(reward.winning_hand);
    _goAbnormally.SetActive(reward.is_abnormally);
    SoundManager::Instance().PlaySound(Sound::Popup);
    // Exactly one of the two layouts is on, while the is_abnormally mark above goes with either.
    _goBubblePrize.SetActive(reward.is_bubble_protection);
    _goNormalPrize.SetActive(!reward.is_bubble_protection);
    if (reward.is_bubble_protection)
        SetBubblePrize(reward);
    else
        Set(reward);
    return true;
}

// A paid or lost place, not a live event's seat nor a bubble's: nothing is left to watch once the tournament is over.
void TournamentPrizePopup::HideWatchingAfterTheEnd() {
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (table && table->tournamentEnd)
        _goWatchingBtn.SetActive(false);
}

void TournamentPrizePopup::SetBubblePrize(const P_TGM_Reward_NOTI& reward) {
    DigitImages::Show(_imageBubbleRank, reward.rank);
    // Hidden first, so that a notice without an amount shows the rank and no prize cell.
    _bubblePrize->SetActive(false);
    // The layout says that the place is the bubble's; the prize carries no mark of its own.
    if (reward.first_amount != 0)
        _bubblePrize->SetPrizeItem(reward.first_type, reward.first_amount, reward.first_name, false);
}

void TournamentPrizePopup::Set(const P_TGM_Reward_NOTI& reward) {
    // All looks are cleared first, because the paths below only switch on what they need.
    for (const Node& look : {_goFirst, _goSecond, _goThird, _goAnotherWinner, _goMultiDayWinner})
        look.SetActive(false);
    _prizeFirst->SetActive(false);
    _prizeSecond->SetActive(false);
    _textLiveEventTitle.SetActive(false);

    // A win is decided by a seat or a first or second amount, not by the rank: a ninth place with
    // none of them is shown as lost.
    const bool won = reward.is_live_event_prize || reward.first_amount != 0 || reward.second_amount != 0;
    _goWinner.SetActive(won);
    _goCongratulations.SetActive(won);
    _goReward.SetActive(won);
    _goLoser.SetActive(!won);
    _goBusted.SetActive(!won);
    _goThankyou.SetActive(!won);
    if (!won) {
        // Comes in addition to the popup sound that ShowPopup has already started.
        SoundManager::Instance().PlaySound(Sound::NoPrize);
        _textLoserRank.SetText(Format("{0:#,0}", reward.rank) + " th");
        _textLoserRank.SetActive(true);
        HideWatchingAfterTheEnd();
        return;
    }
    if (reward.is_live_event_prize) {
        _textLiveEventTitle.SetText(reward.live_event_prize_title);
        _textLiveEventTitle.SetActive(true);
        // A seat at the live event: the rank is written, but the place block stays hidden.
        _goMultiDayWinner.SetActive(true);
        DigitImages::Show(_imageAnotherWinnerRank, reward.rank);
        SoundManager::Instance().PlaySound(Sound::Prize);
        return;
    }
    // A cell shows itself for a kind that it knows. An added prize takes the second cell.
    if (reward.first_amount != 0)
        _prizeFirst->SetPrizeItem(reward.first_type, reward.first_amount, reward.first_name, false);
    if (reward.added_amount != 0)
        _prizeSecond->SetPrizeItem(reward.added_type, reward.added_amount, {}, false);
    else if (reward.second_amount != 0)
        _prizeSecond->SetPrizeItem(reward.second_type, reward.second_amount, reward.second_name, false);
    const Node podium[] = {_goFirst, _goSecond, _goThird};
    // The range check also guards the index: rank 2 lights podium[1], the second place, while rank
    // 4 goes to the digit pictures.
    if (reward.rank >= 1 && reward.rank <= 3) {
        podium[reward.rank - 1].SetActive(true);
        SoundManager::Instance().PlaySound(Sound::TopPrize);
    } else {
        _goAnotherWinner.SetActive(true);
        DigitImages::Show(_imageAnotherWinnerRank, reward.rank);
        SoundManager::Instance().PlaySound(Sound::Prize);
    }
    HideWatchingAfterTheEnd();
}

std::vector<uint16_t> TournamentPrizePopup::GetCardIndex(const QString& hand) {
    static const QString suits = "cdhs"; // the value's order
    static const QString searched = "sdhc";
    static const QString ranks = "AKQJT98765432";
    // Matches ranks position by position: the ace is 0, the king 12, and so on down to the two,
    // which is 1.
    static constexpr uint16_t rankValues[] = {0, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    std::vector<uint16_t> cards;
    for (const QString& token : hand.split(' ', Qt::SkipEmptyParts)) {
        // The letter b is neither a suit nor a rank here, so a blank has to be caught before the
        // search below drops it.
        if (token.contains('b')) {
            cards.push_back(kBlankCard);
            continue;
        }
        const auto suit = std::ranges::find_if(searched, [&](QChar letter) { return token.contains(letter); });
        const auto rank = std::ranges::find_if(ranks, [&](QChar letter) { return token.contains(letter); });
        // An unreadable token is dropped without a blank in its place, which changes the count
        // that SetWinningHand goes by.
        if (suit == searched.end() || rank == ranks.end())
            continue;
        // Ac is 0, Td is 1 * 13 + 9 = 22, and Ks is 3 * 13 + 12 = 51, the highest card, just below
        // the blank's 52.
        cards.push_back(uint16_t(suits.indexOf(*suit) * 13 + rankValues[rank - ranks.begin()]));
    }
    return cards;
}

void TournamentPrizePopup::SetWinningHand(const QString& hand) {
    // Stays hidden unless a hand of a known size is placed, so an empty text leaves the whole
    // block off.
    _goWinningHand.SetActive(false);
    const std::vector<uint16_t> cards = GetCardIndex(hand);
    // Hold'em's two hole cards take the first and third places of Omaha's four.
    static constexpr size_t holdemSlots[] = {0, 2, 4, 5, 6, 7, 8};
    // The second hole card, index 1, goes to place 2, and the first board card, index 2, to place
    // 4. Places 1 and 3 get no card and are hidden.
    if (cards.size() == kHoldemCards) {
        for (size_t i = 0; i < cards.size(); ++i)
            _winningHand[holdemSlots[i]]->DisplayCard(cards[i]);
        _winningHand[1]->Show(false);
        _winningHand[3]->Show(false);
    } else if (cards.size() == kOmahaCards) {
        for (size_t i = 0; i < cards.size(); ++i)
            _winningHand[i]->DisplayCard(cards[i]);
    } else {
        return;
    }
    _goWinningHand.SetActive(true);
}

void TournamentPrizePopup::OnClickWatching() {
    const int64_t gcKey = _gcKey;
    // Fetched before the close, like the key, so that the steps after it use only local values.
    TablePopupController* host = GetTablePopupController();
    ClosePopup();
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    if (!table) {
        JQDebug::LogErr("TournamentPrizePopup", "OnClickWatching - no table [{0}]", gcKey);
        return;
    }
    // With players at the table there is something to watch, and closing the popup was enough. An
    // empty table brings a message instead, and its OK leaves the table.
    if (table->GetPlayerCount() > 0 || !host)
        return;
    // Captures nothing, because the popup is already closed when the answer comes; the table key
    // is a parameter instead.
    const auto leave = [](E_BUTTON_TYPE answer, int64_t table) {
        if (answer == E_BUTTON_TYPE::Ok)
            TableCommonFuction::LeaveClosedTable(table);
    };
    host->ShowMessageBox(E_MESSAGEBOX_TYPE::OK, leave, Terms::Get("common_block_table"), gcKey);
}

void TournamentPrizePopup::OnClickLobby() {
    UIUtil::PlayClick();
    // In the desktop edition the lobby's window comes forward, and the table stays open with its result on it: back at
    // the table, the player still chooses between watching on and the lobby.
    if (DesktopLink* desktop = DesktopLink::Current())
        return desktop->FocusLobby();
    // Without a desktop link the popup closes first, then the table, if its view is still open.
    const int64_t gcKey = _gcKey;
    ClosePopup();
    if (GameTable* view = FindOpenTable(gcKey).view)
        view->CloseTable();
}
