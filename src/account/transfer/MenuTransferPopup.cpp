#include "account/transfer/MenuTransferPopup.h"

#include "account/transfer/TransferLimits.h"
#include "boot/AccountManager.h"
#include "boot/DataConstants.h"
#include "boot/GameConfig.h"
#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(MenuTransferPopup);
REGISTER_BEHAVIOUR(TransferFollowerList);

namespace {

constexpr int kPickerPageRows = 40;
constexpr int kFollowingOperation = 1008;

void Tell(const char* term) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
}

} // namespace

// --- The following picker

TransferFollowerList::TransferFollowerList()
    : _userList(kPickerPageRows, PageEnd::EmptyPage, [this](PageAsk ask) {
          _load.Stop();
          _load = StartRoutine(DoLoadPage(ask));
      }) {}

void TransferFollowerList::Awake() {
    _scroll.OnFillRow(this, &TransferFollowerList::FillRow);
    _buttonSearch.OnClick(this, &TransferFollowerList::OnClickSearch);
    // Empties the word only: the list stays until the next search.
    _buttonErase.OnClick(this, [this] {
        UIUtil::PlayClick();
        _inputSearchUser.SetText({});
    });
    _goOKBtn.OnClick(this, &TransferFollowerList::OnClickConfirm);
    _buttonPickerClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        Hide();
    });
}

void TransferFollowerList::ShowFollowerList() {
    SetActive(true);
    if (onShown)
        onShown(true);
    // The whole list again; the word typed and the player chosen stay, and that player is marked where the list
    // shows them: with every row unmarked, OK would still confirm a player whom no row shows as chosen.
    _search.clear();
    _goOKBtn.SetActive(_selectInfo.has_value());
    // The rows stay in view until the answer, which keeps the scroll position.
    _userList.Reload();
}

Routine TransferFollowerList::DoLoadPage(PageAsk ask) {
    WebApi::Fields fields{{"page_rows", kPickerPageRows}, {"page", ask.page}};
    // A search's later pages ask with its word too: without it they would be pages of the whole following list.
    if (!_search.isEmpty())
        fields.emplace_back("search", _search);
    const WebAnswer answer = co_await WebApi::CallWithOverlay(WebApi::Endpoint::User, kFollowingOperation, fields);

    std::vector<TransferUserInfo> page;
    const JsonReader reader = answer.Reader();
    const int32_t most = reader.Int("max");
    if (answer.Succeeded() && answer.json.contains("list")) {
        for (const JsonReader& row : reader.List()) {
            // Read whole: user numbers pass 32 bits, and a cut one would open or pick another player.
            bool isNumber = false;
            const int64_t userNo = row.Text("uno").toLongLong(&isNumber);
            page.push_back({.user_no_ = isNumber ? userNo : 0,
                            .nickname = row.Text("nick"),
                            .uuid = row.Text("uid"),
                            .img_name = row.Text("i"),
                            .country_code = row.Text("c"),
                            .user_label = row.Int("st")});
        }
    }
    if (!answer.Succeeded() || !reader.IsUsable()) {
        // A first page refused leaves the list empty: rows kept in view would show players that can no longer be
        // chosen. A further page refused is asked again when the last entry comes into view again.
        if (ask.page == 1 && _userList.Count() == 0)
            _scroll.SetCount(0);
        co_return _userList.Fail(ask);
    }
    if (_userList.Append(ask, std::move(page), most)) {
        // After a further page, filling the rows in view again asks for no other: that waits for the last entry to
        // be filled when it comes into view. After a first page it may ask at once.
        _isRedrawingNextPage = ask.page > 1;
        _scroll.SetCount(_userList.Count());
        _isRedrawingNextPage = false;
    }
    _goNoData.SetActive(_userList.Count() == 0);
}

Node TransferFollowerList::FillRow(int index) {
    const TransferUserInfo* info = _userList.Find(index);
    if (!info)
        return {};
    const Node row = _scroll.NewRow("Popup/Social/rows/TransferTarget");
    // A row filled again, after scrolling away or after a reload, still shows the choice, or OK would confirm a
    // player whom no row shows as chosen.
    TransferUserInfo shown = *info;
    shown.isCheck = _selectInfo && _selectInfo->user_no_ == info->user_no_;
    if (auto* target = row.GetBehaviour<gridItem_FollowerMember>())
        target->Set(index, shown,
                    [this](int at, const TransferUserInfo& user, bool chosen) { OnClickItem(at, user, chosen); });
    // The last entry in view asks for the next page, also after a short one, until the count reaches the most that
    // may be followed. A page that brings nobody ends the list, where asking on would never stop.
    if (index + 1 == _userList.Count() && !_isRedrawingNextPage)
        _userList.Next();
    return row;
}

// One player at most is chosen; tapping the chosen one again clears the choice.
void TransferFollowerList::OnClickItem(int index, const TransferUserInfo& info, bool chosen) {
    if (!_userList.Find(index))
        return;
    _selectInfo = chosen ? std::optional(info) : std::nullopt;
    _goOKBtn.SetActive(chosen);
    for (const Node& row : _scroll.ShownRows())
        if (auto* target = row.GetBehaviour<gridItem_FollowerMember>())
            target->ShowChoice(_selectInfo && _selectInfo->user_no_ == target->UserNumber());
}

void TransferFollowerList::OnClickSearch() {
    UIUtil::PlayClick();
    const QString word = _inputSearchUser.Text();
    if (word.size() < GameConfig::nicknameCheckminimum)
        return Tell("search_error_character");
    _search = word;
    _userList.Reload();
}

void TransferFollowerList::OnClickConfirm() {
    UIUtil::PlayClick();
    if (_selectInfo && onConfirm)
        onConfirm(_selectInfo->nickname);
    Hide();
}

void TransferFollowerList::Hide() {
    SetActive(false);
    if (onShown)
        onShown(false);
}

// --- The menu

void MenuTransferPopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _inputGold.SetContent(InputField::Content::Amount);
    _inputGold.OnChanged(this, &MenuTransferPopup::OnValueChange);
    _goNextButton.OnClick(this, &MenuTransferPopup::OnClickNext);
    _buttonNicknameCancel.OnClick(this, [this] {
        UIUtil::PlayClick();
        _inputNickname.SetText({});
    });
    _buttonGoldCancel.OnClick(this, [this] {
        UIUtil::PlayClick();
        _inputGold.SetText({});
    });
    _buttonGoldPlus.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowLobbyShopPopup(LobbyShopTab::GOLD);
        ClosePopup();
    });
    _buttonRecord.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowTransferRecordPopup(0);
    });
    _buttonFollowerList.OnClick(this, [this] {
        UIUtil::PlayClick();
        _goFollowerList->ShowFollowerList();
    });
    _goFollowerList->onConfirm = [this](const QString& nickname) { SetNickname(nickname); };
    _goFollowerList->onShown = [this](bool shown) { _goForm.SetActive(!shown); };
    _buttonSendConfirm.OnClick(this, &MenuTransferPopup::OnClickConfirm);
    _buttonSendBack.OnClick(this, [this] {
        UIUtil::PlayClick();
        ShowStep(false);
    });
    // The gold line follows every change of the balance, not only the opening and a transfer: the amount is cut to
    // the balance of the moment, and a line left at an older figure would show gold that the player no longer has.
    SignalManager::Connect(stringSignalUpdateGold, this, &MenuTransferPopup::UpdateGold);
}

bool MenuTransferPopup::ShowPopup() {
    _goFollowerList->SetActive(false);
    ShowStep(false);
    _goNextButton.SetActive(false);
    _textNickCheckErrorMsg.SetText({});
    _goSendErrorMsg.SetText({});
    _textTodayLeftGold.SetText({});
    UpdateGold();
    SoundManager::Instance().PlaySound(Sound::Popup);
    NetworkManager::Instance().lcs_P_Gold_Transfer_MinMax_REQ();
    return InstantiatePopup::ShowPopup();
}

void MenuTransferPopup::ShowStep(bool sendStep) {
    _goForm.SetActive(!sendStep);
    _goSendGold.SetActive(sendStep);
}

void MenuTransferPopup::UpdateMinMaxGold(int64_t leftToday) {
    _goSendErrorMsg.SetText(TransferLimits::LimitsLine());
    _textTodayLeftGold.SetText(TransferLimits::LeftTodayLine(leftToday));
    _leftGold = leftToday;
}

void MenuTransferPopup::UpdateGold() {
    _textMyGold.SetText(GlobalFunction::DisplayChipText(AccountManager::Instance().GetCurrency(_e_currency::gold)));
}

void MenuTransferPopup::SetNicknameErrorMsg(const QString& text) {
    _textNickCheckErrorMsg.SetText(text);
}

void MenuTransferPopup::SetNickname(const QString& text) {
    _inputNickname.SetText(text);
}

void MenuTransferPopup::OnValueChange(const QString& text) {
    TransferLimits::OnAmountChanged(_amountRule, _inputGold, _goNextButton, text, _leftGold);
}

void MenuTransferPopup::OnClickNext() {
    UIUtil::PlayClick();
    // The error of the last lookup stays until a lookup writes another.
    const QString nickname = _inputNickname.Text();
    if (nickname.size() < GameConfig::nicknameCheckminimum)
        return Tell("search_error_character");
    NetworkManager::Instance().lcs_P_Gold_Transfer_NickName_Check_REQ(nickname);
}

// The amount is read once, here, and sent as shown. It is read as gold with group separators and decimals: read as
// plain digits, the field's own cut text "30,000" would show and go as 0.
void MenuTransferPopup::ShowSendGold(TransferUserInfo target) {
    const std::optional<int64_t> amount = GoldAmount::Parse(_inputGold.Text());
    // A text that is no amount (a stray comma after the digits leaves Next shown) opens no step: the step would
    // offer the player's amount as a transfer of 0.
    if (!amount)
        return Tell("wrong_input_amount");
    target.nickname = _inputNickname.Text();
    _target = target;
    _sendAmount = *amount;
    _sendUserInfo->Set(0, target, {});
    _textGold.SetText(GlobalFunction::DisplayChipText(_sendAmount));
    ShowStep(true);
}

void MenuTransferPopup::OnClickConfirm() {
    UIUtil::PlayClick();
    NetworkManager::Instance().lcs_P_Gold_Transfer_REQ(_target.user_no_, _sendAmount, Terms::Get("transfer_message"));
}
