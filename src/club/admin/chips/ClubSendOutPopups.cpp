// The amounts of a send-out or a claim-back: one whole amount for every ticked member, or for one agent.

#include "boot/AccountManager.h"
#include "boot/DataConstants.h"
#include "boot/device/SoundManager.h"
#include "club/admin/ClubRequestFit.h"
#include "club/admin/chips/ClubChipAmounts.h"
#include "club/admin/members/ClubMemberRow.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/Saturating.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubChipMessages.h"
#include "table/core/seats/ColorText.h"

#include <limits>

namespace {

constexpr auto kMemberRow = "Popup/Club/rows/ClubAdminMemberRow";
constexpr auto kShortColor = "#FF0000";
// A fixed commission shown to a host who sends chips to an agent.
constexpr int kAgentCommissionNotice = 5;

// Returns nothing, so a void method can refuse and leave in one line with "return Tell(...)".
void Tell(const char* term) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
}

} // namespace

// Every member of the counter's choice, ticked; one amount for each.
class ClubSendOutAndClaimBackPopup final : public InstantiatePopup {
public:
    // Works in stages: the title and panel need only the type, the list needs the members, and the
    // amounts need the club. A missing member list or club ends it early with the popup still
    // shown.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        _type = GetParam().Get<ClubChipTransfer>("Type", ClubChipTransfer::SendOut);
        _textTitle.SetTerm(_type == ClubChipTransfer::SendOut ? "sendout_title" : "claimback_title");
        _goSendOut.SetActive(_type == ClubChipTransfer::SendOut);
        _goClaimBack.SetActive(_type == ClubChipTransfer::ClaimBack);
        const auto* members = GetParam().GetObject<std::vector<_s_club_member_sel>>("SelectedMembers");
        if (!members)
            return true;
        // Copied, because Ticked() hands out pointers into this vector and they must not depend on
        // the popup's parameters.
        _members = *members;
        // Everyone handed over starts ticked, and a reopened popup must not keep the ticks of the
        // last choice.
        _ticked.clear();
        for (const _s_club_member_sel& member : _members)
            _ticked.push_back(member.user_no);
        _scroll.SetCount(int(_members.size()));
        _goNoData.SetActive(_members.empty());
        _textSelectedUserCount.SetText(QString("x%1").arg(_ticked.size()));
        const ClubInfo* club = Club();
        if (!club)
            return true;
        // An agent sends from his own chips and pays no commission, so he sees neither the notice
        // nor the button for buying club chips.
        const bool isAgent = club->memberType == ClubMemberType::Agent;
        _textCommissionNotice.SetText(isAgent ? QString() : Format(Terms::Get("sendout_pop_info"), club->commission));
        _goAddChipButton.SetActive(!isAgent);
        _textCurrentClubChips.SetText(GlobalFunction::DisplayClubChipText(OwnChips()));
        _textMaximumClaimBackPerPerson.SetText(Terms::Get("claimback_pop_info") + ": " +
                                               GlobalFunction::DisplayClubChipText(SmallestTicked()));
        // Last, since the total is worked out from the members, the ticks and the type set above.
        Refresh();
        return true;
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, &ClubSendOutAndClaimBackPopup::FillMember);
        // The total follows each change of the text; nothing is sent before Confirm.
        _inputSendChips.OnChanged(this, [this](const QString&) { Refresh(); });
        _toggleClaimBackAll.OnChanged(this, [this](bool) { Refresh(); });
        _buttonConfirm.OnClick(this, [this] { Confirm(); });
        _goAddChipButton.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubExchangeChipPopup(
                _clubNumber, AccountManager::Instance().GetCurrency(_e_currency::jewel),
                ClubManager::Instance().chipExchangeRate);
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // Looked up at each call and not kept, so balances and commission are the present ones and the
    // result can be null at any call.
    const ClubInfo* Club() const { return ClubManager::Instance().GetClub(_clubNumber); }
    bool IsAgent() const { return Club() && Club()->memberType == ClubMemberType::Agent; }
    // Needs a known club: the club branch reads through Club() unchecked, so each caller tests it
    // first.
    int64_t OwnChips() const { return IsAgent() ? Club()->GetAgentChips() : Club()->GetClubChips(); }
    // In percent; 0 for an agent, and 0 when the club is not known.
    int32_t Commission() const { return IsAgent() || !Club() ? 0 : Club()->commission; }
    // The toggle counts only for a claim-back, so its state cannot affect a send-out.
    bool ClaimsAll() const { return _type == ClubChipTransfer::ClaimBack && _toggleClaimBackAll.IsOn(); }

    // The ticked members in the order of _ticked. The pointers lead into _members and last only
    // until that vector changes; a number with no member behind it is left out.
    std::vector<const _s_club_member_sel*> Ticked() const {
        std::vector<const _s_club_member_sel*> ticked;
        for (int64_t userNo : _ticked)
            if (const auto found = std::ranges::find(_members, userNo, &_s_club_member_sel::user_no);
                found != _members.end())
                ticked.push_back(&*found);
        return ticked;
    }

    // What the ticked members hold together, in hundredths: the total shown for claim-all and the
    // upper limit for a typed claim.
    int64_t TickedSum() const {
        int64_t sum = 0;
        for (const _s_club_member_sel* member : Ticked())
            sum = SaturatingAdd(sum, member->club_chip);
        return sum;
    }

    // One amount is taken from each member, so the poorest sets the limit: holdings of 500, 1200
    // and 800 allow 500 each. With nobody ticked it is the largest int64, but Confirm has returned
    // before it would compare that.
    int64_t SmallestTicked() const {
        int64_t smallest = std::numeric_limits<int64_t>::max();
        for (const _s_club_member_sel* member : Ticked())
            smallest = std::min(smallest, member->club_chip);
        return smallest;
    }

    Node FillMember(int index) {
        if (index < 0 || index >= std::ssize(_members))
            return {};
        const _s_club_member_sel& member = _members[index];
        const Node row = _scroll.NewRow(kMemberRow);
        if (auto* item = row.GetBehaviour<gridItem_ClubMember>()) {
            item->Set(_clubNumber, {member.user_no, member.user_name, member.uid, {}, {}, member.user_image}, -1,
                      false);
            item->SetChips(member.club_chip);
            // The tick is read from _ticked, so a row filled again shows its member's state.
            item->SetTicked(std::ranges::find(_ticked, member.user_no) != _ticked.end(),
                            [this](int64_t userNumber, bool ticked) {
                                // The search keeps each number in the list once; a second entry
                                // would count and charge the member twice.
                                const auto found = std::ranges::find(_ticked, userNumber);
                                if (ticked && found == _ticked.end())
                                    _ticked.push_back(userNumber);
                                else if (!ticked && found != _ticked.end())
                                    _ticked.erase(found);
                                // The count and the total both depend on who is ticked.
                                Refresh();
                            });
        }
        return row;
    }

    // The count, and the total that the confirmation would move, red when it cannot be covered.
    void Refresh() {
        _textSelectedUserCount.SetText(QString("x%1").arg(_ticked.size()));
        _inputSendChips.SetActive(!ClaimsAll());
        // Claim-all takes no amount, so a typed one is cleared. Testing for text first means that,
        // should SetText raise OnChanged, the nested Refresh does not set it again.
        if (ClaimsAll() && !_inputSendChips.Text().isEmpty())
            _inputSendChips.SetText({});
        const std::optional<int64_t> whole = ClubChipAmounts::WholeChips(_inputSendChips.Text());
        const int64_t count = int64_t(Ticked().size());
        int64_t total = 0;
        bool isShort = false;
        if (_type == ClubChipTransfer::SendOut) {
            if (!Club())
                return;
            // No valid amount costs 0 and is not short, while an overflow has no cost, shows 0 and
            // is red. 10 chips to 3 members at 5 percent cost 3150, so own chips of 3000 turn the
            // total red.
            const std::optional<int64_t> cost =
                whole ? ClubChipAmounts::SendOutTotal(*whole, count, Commission()) : std::optional<int64_t>(0);
            total = cost.value_or(0);
            isShort = !cost || (Club() && OwnChips() < total);
        } else if (ClaimsAll()) {
            // Claiming everything can never ask for more than is there, so this total is not
            // marked short.
            total = TickedSum();
        } else {
            // The same sum with 0 percent, as a claim-back carries no commission: 10 chips from 3
            // members is 3000.
            const std::optional<int64_t> claimed = whole ? ClubChipAmounts::SendOutTotal(*whole, count, 0) : 0;
            total = claimed.value_or(0);
            isShort = !claimed || TickedSum() < total;
        }
        _textResultTotal.SetText(Terms::Get("common_total") + ": " + GlobalFunction::DisplayClubChipText(total));
        _textResultTotal.SetColor(isShort ? kShortColor : ColorText(DataConstants::COMMON_BLUE_COLOR));
    }

    // The checks run from the general to the particular: somebody ticked, the list fits, then
    // claim-all or a valid amount that the holdings cover. Each refusal leaves the popup open with
    // its input, and sending does not close it here either.
    void Confirm() {
        UIUtil::PlayClick();
        const std::vector<const _s_club_member_sel*> ticked = Ticked();
        std::vector<int64_t> userNumbers;
        for (const _s_club_member_sel* member : ticked)
            userNumbers.push_back(member->user_no);
        const QString list = ClubChipAmounts::MemberList(userNumbers);
        if (list.isEmpty())
            return Tell("counter_selectmember");
        // The send-out message serves to measure the list for claim-backs too; it is not the
        // object that is sent.
        P_Club_Send_Out_Confirm_REQ request;
        request.data.user_no_list = list;
        if (!FitsOneFrame(request))
            return Tell("counter_too_many");
        // Must come before the look at the field, which is empty under claim-all and would end the
        // method without sending.
        if (ClaimsAll()) {
            // 0 asks the server for everything the members hold.
            NetworkManager::Instance().lcs_club_P_Club_ClaimBack_Confirm_REQ(_clubNumber, list, 0);
            return;
        }
        // An empty field is passed over without a message; text that is no valid amount gets one
        // below.
        if (_inputSendChips.Text().isEmpty())
            return;
        // With claim-all off a claim-back of 0 would take everything, and a send-out of 0 moves nothing: only whole
        // amounts of 1 or more go.
        const std::optional<int64_t> whole = ClubChipAmounts::WholeChips(_inputSendChips.Text());
        if (!whole)
            return Tell("sendout_amount_error");
        if (_type == ClubChipTransfer::SendOut) {
            if (!Club())
                return;
            // Worked out again and not taken from the label, since the club's chips or commission
            // may have changed since the last Refresh.
            const std::optional<int64_t> total =
                ClubChipAmounts::SendOutTotal(*whole, int64_t(ticked.size()), Commission());
            if (!total || OwnChips() < *total)
                return Tell("sendout_notenoughchip");
            // Hundredths go to the network. The product cannot overflow, because WholeChips has
            // refused any amount for which it would.
            NetworkManager::Instance().lcs_club_P_Club_Send_Out_Confirm_REQ(_clubNumber, list, *whole * 100);
            return;
        }
        const std::optional<int64_t> total = ClubChipAmounts::SendOutTotal(*whole, int64_t(ticked.size()), 0);
        // The sum alone is not enough: holdings of 500 and 5000 cover 10 chips each, 2000 in all,
        // yet 1000 cannot come from the member with 500.
        if (!total || *total > TickedSum() || *whole * 100 > SmallestTicked())
            return Tell("claimback_info");
        NetworkManager::Instance().lcs_club_P_Club_ClaimBack_Confirm_REQ(_clubNumber, list, *whole * 100);
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(InputField, _inputSendChips);
    UI_FIELD(Label, _textSelectedUserCount);
    UI_FIELD(Label, _textResultTotal);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);
    UI_FIELD(Node, _goSendOut);
    UI_FIELD(Label, _textCurrentClubChips);
    UI_FIELD(Button, _goAddChipButton);
    UI_FIELD(Label, _textCommissionNotice);
    UI_FIELD(Node, _goClaimBack);
    UI_FIELD(Label, _textMaximumClaimBackPerPerson);
    UI_FIELD(Toggle, _toggleClaimBackAll);
    UI_FIELD(Button, _buttonConfirm);

    int32_t _clubNumber = -1;
    ClubChipTransfer _type = ClubChipTransfer::SendOut;
    std::vector<_s_club_member_sel> _members;
    std::vector<int64_t> _ticked; // user numbers, in the order they were ticked
};

REGISTER_BEHAVIOUR(ClubSendOutAndClaimBackPopup);

// One amount to an agent, or claimed back from him.
class ClubSendOutAndClaimBackToAgentPopup final : public InstantiatePopup {
public:
    // The opener chooses the direction and passes the matching balance as "chips", so this popup
    // reads no balance from the club.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        _userNumber = GetParam().GetLong("UserNumber");
        _chips = GetParam().GetLong("chips");
        _type = GetParam().Get<ClubChipTransfer>("Type", ClubChipTransfer::SendOut);
        _textChips.SetText(GlobalFunction::DisplayClubChipText(_chips));
        // A text only: no commission is added to the amount that Confirm sends.
        _textCommision.SetText(Format(Terms::Get("sendout_pop_info"), kAgentCommissionNotice));
        _goSendOut.SetActive(_type == ClubChipTransfer::SendOut);
        _goClaimBack.SetActive(_type == ClubChipTransfer::ClaimBack);
        // Needed here as well as on a change, since the toggle may already be on when the popup
        // opens.
        RefreshClaimAll();
        return true;
    }

private:
    void Awake() override {
        _toggleClaimBackAll.OnChanged(this, [this](bool) { RefreshClaimAll(); });
        // Capped when editing ends and not at each key, so a number is not rewritten while it is
        // being typed.
        _inputChipAmount.OnEndEdit(this, [this](const QString&) { CapAmount(); });
        _buttonConfirm.OnClick(this, [this] { Confirm(); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    bool ClaimsAll() const { return _type == ClubChipTransfer::ClaimBack && _toggleClaimBackAll.IsOn(); }

    // Under claim-all the field is hidden and emptied, so it comes back blank when the toggle goes
    // off.
    void RefreshClaimAll() {
        _inputChipAmount.SetActive(!ClaimsAll());
        if (ClaimsAll())
            _inputChipAmount.SetText({});
    }

    // No more than the agent's or the club's chips.
    void CapAmount() {
        // Compared in whole chips, rounded down: with _chips at 12345 a typed 200 becomes 123 and
        // a typed 100 stays. Below 100 hundredths the field becomes 0, which WholeChips then
        // refuses. Text that is no valid amount is left as it is.
        const std::optional<int64_t> whole = ClubChipAmounts::WholeChips(_inputChipAmount.Text());
        if (whole && *whole > _chips / 100)
            _inputChipAmount.SetText(QString::number(_chips / 100));
    }

    void Confirm() {
        UIUtil::PlayClick();
        // Capped again, so the amount sent keeps to the limit even if the button is pressed before
        // the end of editing was reported.
        CapAmount();
        NetworkManager& network = NetworkManager::Instance();
        const std::optional<int64_t> whole = ClubChipAmounts::WholeChips(_inputChipAmount.Text());
        if (_type == ClubChipTransfer::ClaimBack) {
            // With claim-all off an empty field or 0 would claim everything: that is refused, and the popup stays.
            if (!ClaimsAll() && !whole)
                return Tell("sendout_amount_error");
            // 0 stands for everything. The amount is read only with claim-all off, where the check
            // above has made sure there is one. Both agent calls are given whole chips, while the
            // popup for members multiplies by 100 first.
            network.lcs_club_P_Club_ClaimBack_Agent_Confirm_REQ(_clubNumber, _userNumber, ClaimsAll() ? 0 : *whole);
        } else if (whole) {
            // A send-out of nothing is not sent; the popup closes all the same.
            network.lcs_club_P_Club_Send_Out_Agent_Confirm_REQ(_clubNumber, _userNumber, *whole);
        }
        // Reached after a claim, a send-out or a send-out without an amount; only the refused
        // claim-back returns earlier.
        ClosePopup();
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Label, _textChips);
    UI_FIELD(InputField, _inputChipAmount);
    UI_FIELD(Label, _textCommision);
    UI_FIELD(Node, _goSendOut);
    UI_FIELD(Node, _goClaimBack);
    UI_FIELD(Toggle, _toggleClaimBackAll);
    UI_FIELD(Button, _buttonConfirm);

    int32_t _clubNumber = 0;
    int64_t _userNumber = 0;
    // In hundredths, as handed over at opening; it is the limit for CapAmount and is not updated
    // while the popup is open.
    int64_t _chips = 0;
    ClubChipTransfer _type = ClubChipTransfer::SendOut;
};

REGISTER_BEHAVIOUR(ClubSendOutAndClaimBackToAgentPopup);

// The members whose chips could not be claimed back, one a line.
class ClubClaimBackFailPopup final : public InstantiatePopup {
public:
    // The text is put together only when a list was passed; without one the label keeps what it
    // has and the popup still opens with its sound.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        if (const auto* users = GetParam().GetObject<QStringList>("UserList")) {
            QString text;
            for (const QString& user : *users)
                text += user + '\n';
            _textList.SetText(text);
        }
        SoundManager::Instance().PlaySound(Sound::Popup);
        return true;
    }

private:
    // Confirming only closes the popup; no claim is sent again from here.
    void Awake() override {
        _buttonConfirm.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Label, _textList);
    UI_FIELD(Button, _buttonConfirm);
};

REGISTER_BEHAVIOUR(ClubClaimBackFailPopup);
