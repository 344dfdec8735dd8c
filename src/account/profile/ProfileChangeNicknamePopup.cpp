/*
 * Takes a new nickname through a typing step and a confirming step and sends it to the server.
 * OnInputNickname decides after every edit which button is offered, from the text's length and the
 * price in _diaCount. ShowPopup asks for that price, and SetDiaCount runs the same decision again
 * once it is known. OnClickChange moves on to confirming, and OnClickConfirm sends the request and
 * returns to typing.
 */
#include "account/profile/ProfileChangeNicknamePopup.h"

#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(ProfileChangeNicknamePopup);

namespace {

constexpr _e_lcs_err_t kNicknameTaken{-5602};

} // namespace

void ProfileChangeNicknamePopup::Awake() {
    _inputNickname.OnChanged(this, [this](const QString& text) {
        UIUtil::PlayClick();
        OnInputNickname(text);
    });
    // Both buttons lead to the same step; OnInputNickname shows at most one of them, depending on
    // the price.
    _btnFree.OnClick(this, &ProfileChangeNicknamePopup::OnClickChange);
    _btnDiaConfirm.OnClick(this, &ProfileChangeNicknamePopup::OnClickChange);
    _btnConfirm.OnClick(this, &ProfileChangeNicknamePopup::OnClickConfirm);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool ProfileChangeNicknamePopup::ShowPopup() {
    const bool shown = InstantiatePopup::ShowPopup();
    _strShortWord = Terms::Get("prfile_error3");
    _strduplicate = Terms::Get("prfile_error1");
    if (const QString current = GetParam().GetString("UserNickname"); !current.isEmpty())
        _inputNickname.Placeholder().SetText(current);
    // The price of an earlier showing is dropped, and the terms above are loaded first, because
    // OnInputNickname uses both.
    _diaCount = 0;
    ShowStep(false);
    OnInputNickname(_inputNickname.Text());
    NetworkManager::Instance().lcs_P_Edit_NickName_Before_REQ();
    SoundManager::Instance().PlaySound(Sound::Popup);
    return shown;
}

void ProfileChangeNicknamePopup::SetDiaCount(int32_t jewels) {
    _diaCount = jewels;
    const QString price = QString::number(jewels);
    _textChangeDia.SetText(price);
    _textChangeInactiveDia.SetText(price);
    // A nickname typed before the price came would otherwise keep offering the free change for one that costs jewels.
    OnInputNickname(_inputNickname.Text());
    // The note comes after OnInputNickname, which writes to the same label and would wipe it. With
    // a price of 50 and "Anna" typed, the paid button appears, the label is cleared, and then the
    // price note is set.
    if (jewels != 0) {
        _goDiaInactiveBtn.SetActive(true);
        _textError.SetTerm("nickname_pay_info", jewels);
    } else {
        _textError.SetTerm("nickname_free_info");
    }
}

void ProfileChangeNicknamePopup::SetErrorMessage(_e_lcs_err_t code) {
    // For these two codes the term's key is the code itself written as a number.
    if (code == _e_lcs_err_t::edit_nickname_jewel_fail || code == _e_lcs_err_t::edit_nickname_game_fail)
        _textError.SetTerm(QString::number(static_cast<int32_t>(code)));
    else if (code == kNicknameTaken)
        _textError.SetText(_strduplicate);
    else
        _textError.SetText(ErrorName(code));
}

void ProfileChangeNicknamePopup::OnInputNickname(const QString& text) {
    // The size counts UTF-16 units: "Al" is too short, "Ann" is enough, and a character outside
    // the basic plane counts as two.
    const bool isLongEnough = text.size() >= kShortestNickname;
    const bool isPaid = _diaCount != 0;
    _btnConfirm.SetActive(false);
    _btnFree.SetActive(isLongEnough && !isPaid);
    _btnDiaConfirm.SetActive(isLongEnough && isPaid);
    if (!isLongEnough)
        _textError.SetText(_strShortWord);
    else
        _textError.SetText({});
}

void ProfileChangeNicknamePopup::OnClickChange() {
    UIUtil::PlayClick();
    const QString nickname = _inputNickname.Text();
    // Banned words are caught before the confirming step, so the player stays at typing with the
    // text kept.
    if (DataManager::Instance().CheckBanString(nickname)) {
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("bannedword_txt"));
        return;
    }
    ShowStep(true);
    _btnFree.SetActive(false);
    _btnDiaConfirm.SetActive(false);
    _btnConfirm.SetActive(true);
    _textChangeNick.SetText(nickname);
}

void ProfileChangeNicknamePopup::OnClickConfirm() {
    UIUtil::PlayClick();
    ShowStep(false);
    // OnClickChange has already hidden the other two buttons, so none is left until
    // OnInputNickname runs again. A second tap therefore cannot repeat the request.
    _btnConfirm.SetActive(false);
    _textChangeNick.SetText(_inputNickname.Text());
    NetworkManager::Instance().lcs_P_Edit_NickName_REQ(_inputNickname.Text());
}

void ProfileChangeNicknamePopup::ShowStep(bool confirming) {
    _goNormal.SetActive(!confirming);
    _goConfirm.SetActive(confirming);
}
