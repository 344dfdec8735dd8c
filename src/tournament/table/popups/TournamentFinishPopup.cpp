/*
 * Tells the player that their entry is over and lets them re-enter, keep watching or leave.
 * ShowPopup copies the reward notice into members and switches between the layouts with and
 * without a re-entry. The re-entry is not bought here: OnClickReEntry closes this popup and hands
 * the copied offer to the table's popup controller for confirmation. Watching only closes the
 * popup; leaving also closes the table.
 */
#include "framework/UIUtil.h"
#include <tuple>

#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Format.h"
#include "framework/JQDebug.h"
#include "framework/text/MoneyText.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"
#include "table/core/view/TableLookup.h"

// The end of the player's entry without a place: a re-entry while one is left, watching on, or leaving the table.
class TournamentFinishPopup final : public TablePopup {
public:
    bool ShowPopup() override;

private:
    void Awake() override;
    void OnClickLeave();
    void OnClickReEntry();

    UI_FIELD(Node, _goEnableReEntry);
    UI_FIELD(Node, _goDisableReEntry);
    UI_FIELD(Image, _imageCurrency);
    UI_FIELD(Label, _textBuyInFee);
    UI_FIELD(Label, _textReEntryCount);
    UI_FIELD(Button, _buttonReEntry);
    UI_FIELD(Button, _buttonWatch);
    UI_FIELD(Button, _buttonLobby);

    int64_t _gcKey = 0;
    bool _isReEntry = false;
    int64_t _reEntryMoney = 0;
    int64_t _reEntryFee = 0;
    int32_t _reEntryCurCount = 0;
    int32_t _reEntryMaxCount = 0;
    int64_t _startChip = 0;
    bool _isEnableDoubleBuyin = false;
    bool _isBubble = false;
    int32_t _clubNum = 0;
};

REGISTER_BEHAVIOUR(TournamentFinishPopup);

void TournamentFinishPopup::Awake() {
    _buttonReEntry.OnClick(this, &TournamentFinishPopup::OnClickReEntry);
    _buttonLobby.OnClick(this, &TournamentFinishPopup::OnClickLeave);
    _buttonWatch.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool TournamentFinishPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    if (bag.Count() == 0) {
        JQDebug::LogErr("TournamentFinishPopup", "ShowPopup - _vParam is null");
        return false;
    }
    // The popup is opened before the notice is checked, so the failure branch below has to close
    // it again.
    if (!TablePopup::ShowPopup())
        return false;
    _gcKey = bag.Get<int64_t>("gcKey");
    const P_TGM_Reward_NOTI* reward = bag.GetObject<P_TGM_Reward_NOTI>("Rewardinfo");
    if (!reward) {
        ClosePopup();
        return false;
    }
    // entry_no starts at 1 for the first entry. With two re-entries allowed, entry 1 reads (0/2),
    // entry 2 reads (1/2), and entry 3 gets no offer.
    _isReEntry = reward->entry_no <= reward->re_entry_cnt;
    _reEntryMoney = reward->buyin;
    _reEntryFee = reward->fee;
    _reEntryCurCount = reward->entry_no - 1;
    _reEntryMaxCount = reward->re_entry_cnt;
    _startChip = reward->start_game_chip;
    _isEnableDoubleBuyin = reward->isEnableDoubleBuyin;
    _isBubble = reward->is_bubble_protection_tour;
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    // Without a table record the number is 0, and the prices are then shown as gold.
    _clubNum = table ? table->clubNumber : 0;

    _goEnableReEntry.SetActive(_isReEntry);
    _goDisableReEntry.SetActive(!_isReEntry);
    if (_isReEntry) {
        const auto moneyType = _clubNum != 0 ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
        _textBuyInFee.SetText(Format("{0}+{1}", GlobalFunction::DisplayChipText(_reEntryMoney, moneyType),
                                     GlobalFunction::DisplayChipText(_reEntryFee, moneyType)));
        _textReEntryCount.SetText(Format("({0}/{1})", _reEntryCurCount, _reEntryMaxCount));
        UIUtil::SetChipImage(moneyType, _imageCurrency);
    }
    SoundManager::Instance().PlaySound(Sound::Popup);
    return true;
}

void TournamentFinishPopup::OnClickLeave() {
    UIUtil::PlayClick();
    // The key is copied first, so nothing after the close reads the popup's members. The table is
    // closed only if its view is still open.
    const int64_t gcKey = _gcKey;
    ClosePopup();
    if (GameTable* view = FindOpenTable(gcKey).view)
        view->CloseTable();
}

// The entries so far, less the first, are the re-entries used.
void TournamentFinishPopup::OnClickReEntry() {
    UIUtil::PlayClick();
    TablePopupController* host = GetTablePopupController();
    // Checked before the close: without a controller or an open table the popup stays as it is.
    if (!host || !FindOpenTable(_gcKey).view)
        return;
    const int64_t gcKey = _gcKey;
    // Copied by value before the close, like the key. The order must match the parameters that
    // follow the key; neighbours share types, so the compiler would not catch a swap.
    const auto offer = std::tuple(_reEntryMoney, _reEntryFee, _startChip, _isEnableDoubleBuyin, _isReEntry,
                                  _reEntryCurCount, _reEntryMaxCount, _isBubble);
    ClosePopup();
    std::apply([&](auto... values) { host->ShowTournamentConfirmInGamePopup(gcKey, values...); }, offer);
}
