/*
 * Runs an insurance offer: ShowPopup copies it, UpdateInfo fills the popup for the pot at
 * _potIndex, and each answer is sent before the index moves on, until no pot is left. Besides the
 * index, _outsCount and _premium hold the state of the pot on show. Checking a card changes the
 * count, and with it the odds, the largest premium and the slider; moving the slider changes the
 * premium alone. Both paths end in ChangePremiumInfo, which writes the prices. FixedUpdate runs
 * the countdown alongside.
 */
#include "framework/JQDebug.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "table/actions/insurance/InsuranceOdds.h"
#include "table/actions/insurance/InsuranceRows.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/view/TableLookup.h"

#include <cmath>

// Takes the player through the pots of an insurance offer, with one answer for each and one countdown for all.
// When the time is up it declines the pot on show; the later ones are left to the server.
class AllinInsurancePopup final : public TablePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

private:
    using InsuranceData = P_AII_Propose_CMD::InsuranceData;

    void Awake() override;
    void FixedUpdate() override;

    bool UpdateInfo();
    void UpdatePotInfo(const TableInfo& table) const;
    void UpdateUserInfo(const TableInfo& table) const;
    void UpdateCardInfo();
    void UpdataPremiumInfo();
    void UpdateLeftTimeText(double lapseTime);

    void slot_OnCheckCard();
    void OnChangeSlideValue();
    void ChangeOutsCount();
    void ChangePremiumInfo() const;

    void OnClickAnswer(bool isBuy);
    void SendAnswer(bool isBuy) const;
    void CheckPotCount();

    // Needs _potIndex inside the list. After the last answer it is one past the end, so UpdateInfo
    // and FixedUpdate test it before they get here.
    const InsuranceData& Offer() const { return _info.insurDataList[_potIndex]; }
    // Worked out anew at each call, so the odds follow _outsCount without a stored copy to keep in
    // step.
    InsuranceOdds Odds() const { return GetOddsInfo(_siNumber, _outsCount); }
    int64_t MaxPremium() const { return Odds().MaxPremium(Offer().potChip, Offer().maxPercentPremium); }
    QString MoneyText(int64_t chips) const { return GlobalFunction::DisplayChipText(chips, _moneyType); }
    std::vector<const gridItem_AII_OutsInfo*> ShownOuts() const;
    std::vector<uint16_t> GetExcludeOutsCard() const;

    UI_FIELDS(gridItem_AII_UserInfo, _UserItemList); // the player's own first
    UI_FIELDS(gridItem_AII_PotInfo, _PotItemList);
    UI_FIELDS(gridItem_AII_OutsInfo, _OutsItemList);
    UI_FIELDS(gridItem_AII_OutsInfo, _ChopItemList);
    UI_FIELDS(CardBase, _imageComCard);
    UI_FIELD(ScrollView, _scrollPots);
    UI_FIELD(ScrollView, _scrollOuts);
    UI_FIELD(Label, _textOutsCount);
    UI_FIELD(Node, _goChopText);
    UI_FIELD(Label, _textPremium);
    UI_FIELD(Label, _textOdds);
    UI_FIELD(Label, _textPayout);
    UI_FIELD(Label, _textInvestment);
    UI_FIELD(Slider, _sliderInvestment);
    UI_FIELD(Label, _textRemainTime);
    UI_FIELD(Gauge, _imageRemainTime);
    UI_FIELD(Label, _textMandatoryPremium);
    UI_FIELD(Label, _textBuyPremium);
    UI_FIELD(Button, _btnBuyPremium);
    UI_FIELD(Button, _buttonSkip);

    int64_t _gcKey = 0;
    P_AII_Propose_CMD _info;
    size_t _potIndex = 0; // in the offer's list, and inside it while the popup is open
    int _outsCount = 0;   // those that are insured
    int64_t _premium = 0;
    bool _isPlacingHandle = false;
    double _startTimeCount = 0; // on the frame clock
    DataManager::MoneyType _moneyType{};
    _e_si_no _siNumber{};
};

REGISTER_BEHAVIOUR(AllinInsurancePopup);

namespace {

// The slider counts hundredths of the largest premium, from one.
constexpr int64_t kSliderSteps = 100;
constexpr int64_t kWholeChip = 100;

// Whole chips, where the steps are that far apart.
int64_t PremiumAt(int64_t step, int64_t maxPremium) {
    // Rounded up, so that the first step of a small maximum is not 0: of 250, step 1 gives 349 /
    // 100 = 3. Step 100 still gives exactly 250.
    const int64_t premium = (maxPremium * step + kSliderSteps - 1) / kSliderSteps;
    // From a maximum of 10,000 a step is worth at least 100, so rounding down cannot reach 0: of
    // 12,345, step 50 gives 6,173 and then 6,100. The last step stays unrounded, so that the full
    // maximum can be chosen.
    const bool isRounded = step < kSliderSteps && maxPremium >= kSliderSteps * kWholeChip;
    return isRounded ? premium - premium % kWholeChip : premium;
}

template <class Row>
void Hide(const std::vector<Weak<Row>>& rows) {
    for (const Weak<Row>& row : rows)
        row->SetActive(false);
}

void ShowOuts(const std::vector<Weak<gridItem_AII_OutsInfo>>& rows, const std::vector<uint16_t>& cards, bool isFixed) {
    // A pot with fewer outs than the one before would otherwise keep old rows, and ShownOuts would
    // count them.
    Hide(rows);
    for (size_t i = 0; i < std::min(rows.size(), cards.size()); ++i)
        rows[i]->UpdateInfo(cards[i], isFixed);
}

// An out that is no card of the deck cannot come, so it is neither shown nor counted.
std::vector<uint16_t> RealCards(const std::vector<uint16_t>& outs) {
    std::vector<uint16_t> cards;
    for (const uint16_t card : outs) {
        if (card < _e_card::CARD_DECK_TOTAL)
            cards.push_back(card);
        else
            JQDebug::LogErr("AllinInsurancePopup", "No such card [{0}]", card);
    }
    return cards;
}

} // namespace

void AllinInsurancePopup::Awake() {
    _sliderInvestment.SetRange(1, kSliderSteps, 1);
    _sliderInvestment.OnChanged(this, &AllinInsurancePopup::OnChangeSlideValue);
    _btnBuyPremium.OnClick(this, [this] { OnClickAnswer(true); });
    _buttonSkip.OnClick(this, [this] { OnClickAnswer(false); });
}

bool AllinInsurancePopup::ShowPopup() {
    _gcKey = GetParam().GetLong("gcKey");
    _info = GetParam().Get<P_AII_Propose_CMD>("info");
    // Comes before the signal is connected, so a popup that does not open leaves no connection
    // behind.
    if (!UpdateInfo())
        return false;
    SignalManager::Connect(stringSignal_AII_CheckCard, this, &AllinInsurancePopup::slot_OnCheckCard);
    // Set once for the whole offer; going on to the next pot does not restart it.
    _startTimeCount = Clock::Time();
    UpdateLeftTimeText(0);
    return TablePopup::ShowPopup();
}

void AllinInsurancePopup::ClosePopup() {
    SignalManager::Disconnect(stringSignal_AII_CheckCard, this, &AllinInsurancePopup::slot_OnCheckCard);
    TablePopup::ClosePopup();
}

// False when no pot is left to decide, or the table is gone.
bool AllinInsurancePopup::UpdateInfo() {
    const auto table = FindOpenTable(_gcKey).table;
    if (!table || _potIndex >= _info.insurDataList.size())
        return false;
    // Set ahead of the calls below: Odds reads _siNumber, and MoneyText reads _moneyType.
    _siNumber = table->siNumber;
    // Amounts go in the table's own money: tournament chips are whole, and as gold they would read a hundred times
    // too small.
    _moneyType = table->moneyType;
    ShowCards(_imageComCard, CardValues(*table->GetCommunityCards(0)));
    UpdatePotInfo(*table);
    UpdateUserInfo(*table);
    // Must come before UpdataPremiumInfo, whose largest premium depends on the _outsCount counted
    // here.
    UpdateCardInfo();
    UpdataPremiumInfo();
    return true;
}

void AllinInsurancePopup::UpdatePotInfo(const TableInfo& table) const {
    const std::vector<InsuranceData>& pots = _info.insurDataList;
    Hide(_PotItemList);
    for (size_t i = 0; i < std::min(pots.size(), _PotItemList.size()); ++i) {
        _PotItemList[i]->UpdateInfo(pots[i].potIdx, pots[i].potChip, table);
        _PotItemList[i]->SelectPot(i == _potIndex);
    }
    // An index above 0 means at least two pots, so the divisor is not 0. The second of three pots
    // scrolls to 1 / 2 = 0.5.
    if (_potIndex > 0)
        _scrollPots.SetScrollPosition(static_cast<double>(_potIndex) / static_cast<double>(pots.size() - 1));
}

void AllinInsurancePopup::UpdateUserInfo(const TableInfo& table) const {
    const auto& others = Offer().otherDataList;
    Hide(_UserItemList);
    _UserItemList.front()->UpdateMyInfo(Offer().winProb10k, table);
    // The first row is the player's own, so the others start one row later and have one row fewer
    // to fill.
    for (size_t i = 0; i < std::min(others.size(), _UserItemList.size() - 1); ++i)
        _UserItemList[i + 1]->UpdateInfo(others[i], table);
}

void AllinInsurancePopup::UpdateCardInfo() {
    const std::vector<uint16_t> losing = RealCards(Offer().outsLoseCardList);
    const std::vector<uint16_t> splitting = RealCards(Offer().outsChopCardList);
    _outsCount = static_cast<int>(losing.size() + splitting.size());
    // The limit is on losing and splitting outs together, so both lists become fixed at once.
    const bool isFixed = _outsCount > InsuranceOdds::kMostChoosableOuts;
    ShowOuts(_OutsItemList, losing, isFixed);
    ShowOuts(_ChopItemList, splitting, isFixed);
    _goChopText.SetActive(!splitting.empty());
    _scrollOuts.SetScrollPosition(0);
}

// Suggests an even share of the largest premium among the pot's players.
void AllinInsurancePopup::UpdataPremiumInfo() {
    const InsuranceData& offer = Offer();
    _textMandatoryPremium.SetTerm("insurance_mandatory", MoneyText(offer.mandatoryPremium));
    _textMandatoryPremium.SetActive(offer.mandatoryPremium != 0);
    _textInvestment.SetTerm("insurance_investment", MoneyText(offer.investmentChip));
    // A maximum of 9,000 with two other players suggests 9,000 / 3 = 3,000. ChangeOutsCount then
    // places the slider to match.
    _premium = MaxPremium() / (std::ssize(offer.otherDataList) + 1);
    ChangeOutsCount();
}

void AllinInsurancePopup::slot_OnCheckCard() {
    _outsCount = static_cast<int>(std::ranges::count_if(ShownOuts(), &gridItem_AII_OutsInfo::GetCardCheck));
    ChangeOutsCount();
}

// The premium stays as it is, as far as the new odds allow.
void AllinInsurancePopup::ChangeOutsCount() {
    _textOutsCount.SetText(QString("%1 / %2").arg(_outsCount).arg(ShownOuts().size()));
    _btnBuyPremium.SetInteractable(_outsCount > 0);
    // With no out insured there is nothing to price: moving the premium would show a payout beside odds of 0.
    _sliderInvestment.SetInteractable(_outsCount > 0);
    if (const int64_t maxPremium = MaxPremium(); _outsCount > 0 && maxPremium > 0) {
        // This only lowers the premium: 3,000 under a new maximum of 2,000 becomes 2,000, and
        // stays there if the maximum rises again.
        _premium = std::min(_premium, maxPremium);
        // Keeps OnChangeSlideValue from taking this move for the player's. 3,000 of 9,000 is
        // placed at step 33, which read back would make the premium 2,970.
        _isPlacingHandle = true;
        _sliderInvestment.SetStep((_premium * kSliderSteps + maxPremium / 2) / maxPremium);
        _isPlacingHandle = false;
    }
    ChangePremiumInfo();
}

void AllinInsurancePopup::OnChangeSlideValue() {
    if (_isPlacingHandle || IsClose())
        return;
    _premium = PremiumAt(_sliderInvestment.Step(), MaxPremium());
    ChangePremiumInfo();
}

void AllinInsurancePopup::ChangePremiumInfo() const {
    // With no out insured the prices show 0, but _premium itself is kept for when a card is
    // checked again.
    const int64_t premium = _outsCount > 0 ? _premium : 0;
    const InsuranceOdds odds = _outsCount > 0 ? Odds() : InsuranceOdds();
    _textPremium.SetText(MoneyText(premium));
    _textBuyPremium.SetText(MoneyText(premium));
    _textOdds.SetText(odds.Text());
    _textPayout.SetText(MoneyText(odds.Payout(premium)));
}

std::vector<const gridItem_AII_OutsInfo*> AllinInsurancePopup::ShownOuts() const {
    std::vector<const gridItem_AII_OutsInfo*> shown;
    for (const auto* rows : {&_OutsItemList, &_ChopItemList})
        for (const auto& row : *rows)
            if (row->Root().IsActiveSelf())
                shown.push_back(row);
    return shown;
}

std::vector<uint16_t> AllinInsurancePopup::GetExcludeOutsCard() const {
    std::vector<uint16_t> excluded;
    // Lists the unchecked cards, each once, even if a card is among both the losing and the
    // splitting outs.
    for (const gridItem_AII_OutsInfo* out : ShownOuts())
        if (!out->GetCardCheck() && std::ranges::count(excluded, out->GetCardIndex()) == 0)
            excluded.push_back(out->GetCardIndex());
    return excluded;
}

void AllinInsurancePopup::OnClickAnswer(bool isBuy) {
    // A press after closing must stop here, since SendAnswer would read the offer at an index that
    // may be past its end.
    if (IsClose())
        return;
    UIUtil::PlayClick();
    SendAnswer(isBuy);
    CheckPotCount();
}

void AllinInsurancePopup::SendAnswer(bool isBuy) const {
    NetworkManager::Instance().game_P_AII_Propose_REQ(_gcKey, Offer().potIdx, isBuy, isBuy ? _premium : 0,
                                                      GetExcludeOutsCard());
}

void AllinInsurancePopup::CheckPotCount() {
    // Moved on after SendAnswer, which takes the pot's number from the current index.
    ++_potIndex;
    if (!UpdateInfo())
        ClosePopup();
}

void AllinInsurancePopup::FixedUpdate() {
    if (!IsClose() && _potIndex < _info.insurDataList.size())
        UpdateLeftTimeText(Clock::Time() - _startTimeCount);
}

void AllinInsurancePopup::UpdateLeftTimeText(double lapseTime) {
    const double left = _info.timeCount - lapseTime;
    // Rounded to the nearest second, so zero lasts about half a second: of 20 seconds, 20.4 gone
    // still shows "0s", and 20.6 gives -1 and declines.
    const int seconds = static_cast<int>(std::nearbyint(left));
    if (seconds < 0) {
        SendAnswer(false);
        return ClosePopup();
    }
    // Testing for time left also keeps a time count of 0 from being a divisor.
    _imageRemainTime.SetValue(left > 0 ? left / _info.timeCount : 0);
    _textRemainTime.SetText(QString::number(seconds) + 's');
}
