/*
 * Fills the rows of the insurance popup with outs, pots and players. An out row keeps its own tick
 * and announces a tap with a signal that carries no data, so a listener has to read the tick and
 * the card back from the rows. The pot and player rows keep no state beyond what their widgets
 * show.
 */
#include "table/actions/insurance/InsuranceRows.h"

#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/WinProb.h"

REGISTER_BEHAVIOUR(gridItem_AII_OutsInfo);
REGISTER_BEHAVIOUR(gridItem_AII_PotInfo);
REGISTER_BEHAVIOUR(gridItem_AII_UserInfo);

void gridItem_AII_OutsInfo::Awake() {
    Root().As<Button>().OnClick(this, &gridItem_AII_OutsInfo::OnClickCard);
}

void gridItem_AII_OutsInfo::UpdateInfo(uint16_t cardValue, bool isNoCheck) {
    _cardValue = cardValue;
    // Refilling a row ticks it again, so a choice made for an earlier offer does not carry over.
    _isCheck = true;
    _isNoCheck = isNoCheck;
    ShowCards({_imageCard}, {&_cardValue, 1});
    ShowCheck();
    Root().As<Button>().SetInteractable(!isNoCheck);
    SetActive(true);
}

void gridItem_AII_OutsInfo::OnClickCard() {
    UIUtil::PlayClick();
    _isCheck = !_isCheck;
    ShowCheck();
    SignalManager::Emit(stringSignal_AII_CheckCard);
}

void gridItem_AII_OutsInfo::ShowCheck() const {
    _imageCheck.SetActive(_isCheck);
    // A locked out shows its tick and the dimming together: it is insured, and it cannot be
    // changed.
    _goDim.SetActive(!_isCheck || _isNoCheck);
}

void gridItem_AII_PotInfo::UpdateInfo(uint8_t potIdx, int64_t potChip, const TableInfo& tableInfo) const {
    // Index 0 is the main pot; index 2 takes the side-pot term with 2 as its number.
    _textPot.SetTerm(potIdx == 0 ? "insurance_mainpot" : "insurance_sidepot", int{potIdx});
    _textPotChip.SetText(GlobalFunction::DisplayChipText(potChip, tableInfo.moneyType));
    SetActive(true);
}

void gridItem_AII_UserInfo::UpdateInfo(const P_AII_Propose_CMD::InsuranceData::OtherData& userinfo,
                                       const TableInfo& tableInfo) const {
    _textUserWinProb.SetText(WinProb::Text(userinfo.winProb10k) + "(" + QString::number(userinfo.outsCnt) + " Outs)");
    // The pointer from get() is good only until this statement ends, so ShowSeat must not keep it.
    ShowSeat(tableInfo.GetSeatInfoByRealSeatIndex(userinfo.seatIdx).get());
}

void gridItem_AII_UserInfo::UpdateMyInfo(uint16_t winProb10k, const TableInfo& tableInfo) const {
    _textUserWinProb.SetText(WinProb::Text(winProb10k));
    ShowSeat(tableInfo.GetMySeatInfo().get());
}

void gridItem_AII_UserInfo::ShowSeat(const SeatInfo* seat) const {
    // Null has to be ruled out before IsEmpty is called, and an empty seat before userInfo is read
    // below.
    if (!seat || seat->IsEmpty())
        return;
    ShowHoleCards(_imageHoleCard, CardValues(seat->holeCards));
    _textUserNick.SetText(seat->userInfo->nickName);
    SetActive(true);
}
