/*
 * Binds one settlement row to its widgets and reports the payer's ticks and typed amounts through
 * the two callbacks that Set receives. Awake wires the widgets once; Set then fills them for a
 * position, which goes back with every report. Both use _binding, which marks changes made by the
 * code itself so that they are not reported as the payer's.
 */
#include "club/admin/rakeback/ClubRakebackRow.h"

#include "boot/DataManager.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubRoleCapsule.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"

void gridItem_ClubRakeback::Awake() {
    _toggleCheck.OnChanged(this, [this](bool on) {
        if (_binding)
            return;
        // A member who left cannot be paid: a mark that flipped on would show him ticked though he is not.
        if (on && _isLeave) {
            // SetOn may run this handler again; the flag makes that inner call return at once, so
            // the owner hears of neither change.
            _binding = true;
            _toggleCheck.SetOn(false);
            _binding = false;
            return;
        }
        if (_onSelect)
            _onSelect(_index, on);
    });
    Root().As<Button>().OnClick(this, [this] {
        UIUtil::PlayClick();
        // Likewise the row's tap leaves the mark of a member who left off.
        if (!_isLeave)
            _toggleCheck.SetOn(!_toggleCheck.IsOn());
    });
    _buttonName.OnClick(this, [this] {
        UIUtil::PlayClick();
        NetworkManager::Instance().lcs_club_P_Club_Profile_REQ(_clubNumber, _userNumber);
    });
    // An emptied field is reported as "0", so the owner gets a number to read rather than an empty
    // text.
    _inputRakeback.OnChanged(this, [this](const QString& text) {
        if (!_binding && _onInputRakeback)
            _onInputRakeback(_index, text.isEmpty() ? QStringLiteral("0") : text);
    });
}

void gridItem_ClubRakeback::Set(int32_t clubNumber, int position, const RakebackRow& row, int32_t amount, bool selected,
                                OnSelect onSelect, OnInputRakeback onInput) {
    // Held until the last widget is written: otherwise filling the field or the mark could report
    // this row's values as the payer's edits.
    _binding = true;
    _index = position;
    _clubNumber = clubNumber;
    _userNumber = row.userNumber;
    _isLeave = row.isLeave;
    _textNickname.SetText(row.nickname);
    // Without digit groups, so that the field reads back as a typed amount.
    _inputRakeback.SetText(GlobalFunction::DisplayClubChipText(amount).remove(','));
    _onSelect = std::move(onSelect);
    _onInputRakeback = std::move(onInput);
    _toggleCheck.SetOn(selected && !row.isLeave);
    SetMemberType(row.level);
    // Must follow SetMemberType, as it writes "(Leave)" and its grey over the role capsule.
    SetLeave(row.isLeave);
    _binding = false;
}

void gridItem_ClubRakeback::SetMemberType(const QString& letter) {
    ShowClubRoleCapsule(letter, _textMemberType, _imageMemberType);
}

void gridItem_ClubRakeback::SetLeave(bool isLeave) {
    _goDisable.SetActive(isLeave);
    _toggleCheck.SetInteractable(!isLeave);
    _inputRakeback.SetInteractable(!isLeave);
    if (!isLeave)
        return;
    _imageMemberType.SetActive(true);
    _textMemberType.SetText("(Leave)");
    _textMemberType.SetColor("text");
    _imageMemberType.Set("color", "#5A6577");
}

REGISTER_BEHAVIOUR(gridItem_ClubRakeback);
