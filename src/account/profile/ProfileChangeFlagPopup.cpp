/*
 * Lets the player pick a country from a scrolling list that a search can narrow, then either hands
 * the code to the opener or sends it to the server. The popup holds the whole state, and FillRow
 * builds rows from it on demand, so a change of state has to be followed by a refresh of the list.
 * A tapped row reports its national code back through OnCheckFlag.
 */
#include "account/profile/ProfileChangeFlagPopup.h"

#include "account/profile/CountrySearch.h"
#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "boot/tables/Countries.h"
#include "framework/Device.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(ProfileChangeFlagPopup);
REGISTER_BEHAVIOUR(ProfileFlagRow);

void ProfileChangeFlagPopup::Awake() {
    _scroll.OnFillRow(this, &ProfileChangeFlagPopup::FillRow);
    _inputField.OnChanged(this, [this](const QString& text) {
        UIUtil::PlayClick();
        OnValueChange(text);
    });
    _goConfirmBtn.OnClick(this, &ProfileChangeFlagPopup::OnClickConfirm);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool ProfileChangeFlagPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _type = bag.Get("Type", Type::Profile);
    _onSelectNationalFlag = bag.Get<OnTextChosen>("callback");
    // The country held at opening, which is ticked in the list; _changeNationalCode is the one
    // picked since, with -1 for none.
    _nationalCode = Countries::IndexOf(bag.GetString("NationalCode"));
    _changeNationalCode = -1;
    isCheck.fill(false);
    if (_nationalCode >= 0 && _nationalCode < kCountryCount)
        isCheck[_nationalCode] = true;
    _isSearchNation = false;
    _listNationalCode.clear();
    // Until a country is chosen there is nothing to confirm.
    _goConfirmBtn.SetActive(false);
    SoundManager::Instance().PlaySound(Sound::Popup);
    const bool shown = InstantiatePopup::ShowPopup();
    _scroll.SetCount(kCountryCount);
    _scroll.ScrollToRow(0);
    return shown;
}

Node ProfileChangeFlagPopup::FillRow(int index) {
    if (index < 0 || index >= (_isSearchNation ? std::ssize(_listNationalCode) : kCountryCount))
        return {};
    // In a search the row number is a place in the results: with results 4 and 17, row 1 is
    // country 17. Without one, the row number is the national code.
    const int code = _isSearchNation ? _listNationalCode[index] : index;
    const Node row = _scroll.NewRow("Profile/FlagRow");
    row.GetBehaviour<ProfileFlagRow>()->UpdateInfo(code, isCheck[code]);
    return row;
}

void ProfileChangeFlagPopup::OnCheckFlag(int code) {
    if (code < 0 || code >= kCountryCount || isCheck[code])
        return;
    // One country at most is ticked. The ticks go by national code and not by row, so a choice
    // outlives a change of the search text.
    isCheck.fill(false);
    isCheck[code] = true;
    _changeNationalCode = code;
    _scroll.Refresh();
    // Going back to the country held at opening hides the button again: from 5, picking 9 shows it
    // and picking 5 hides it.
    _goConfirmBtn.SetActive(_changeNationalCode != _nationalCode);
}

void ProfileChangeFlagPopup::OnValueChange(const QString& text) {
    _isSearchNation = !text.isEmpty();
    // The results must be in place before the count is set, as FillRow reads them.
    _listNationalCode = _isSearchNation ? SearchCountries(text) : std::vector<int>{};
    _scroll.SetCount(_isSearchNation ? std::ssize(_listNationalCode) : kCountryCount);
    _scroll.ScrollToRow(0);
    // Another search may find the same number of countries, so the rows are redrawn even if the
    // count has not changed.
    _scroll.Refresh();
}

void ProfileChangeFlagPopup::OnClickConfirm() {
    UIUtil::PlayClick();
    if (_changeNationalCode < 0)
        return;
    const QString code = Countries::all[_changeNationalCode].code;
    // For a club the choice goes only to the opener's callback, and the popup closes. For a
    // profile it is sent to the server, and the popup is not closed here.
    if (_type == Type::Club) {
        if (_onSelectNationalFlag)
            _onSelectNationalFlag(code);
        ClosePopup();
        return;
    }
    NetworkManager::Instance().lcs_P_Edit_Avatar_REQ(code, 0, 0, {});
}

void ProfileFlagRow::Awake() {
    // The fields are read at the tap, so the handler follows the latest UpdateInfo.
    Root().As<Button>().OnClick(this, [this] {
        if (_isCheck)
            return;
        if (auto* popup =
                PopupManager::Instance().GetInstantiatePopup<ProfileChangeFlagPopup>(PopupType::Profile_ChangeFlag))
            popup->OnCheckFlag(_index);
    });
}

// The code must be a valid index, as the table is read without a test; FillRow passes only such
// codes. Code 0 has a fixed name instead of one looked up.
void ProfileFlagRow::UpdateInfo(int code, bool isChecked) {
    _index = code;
    _isCheck = isChecked;
    _imageFlag.SetSprite(QString(Countries::all[code].code).toLower());
    _textCountryName.SetText(code == 0 ? QString("Stateless") : GlobalFunction::GetNationalName(code));
    _goCheck.SetActive(isChecked);
    Root().Set("highlighted", isChecked);
}
