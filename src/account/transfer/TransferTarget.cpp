/*
 * Shows one player as a row that can be ticked. Set fills the row and stores the player with a
 * callback; a tap flips the tick and reports the index, the player and the new state to that
 * callback. The tick lives in the stored player record, and ShowChoice keeps it in step with the
 * mark and highlight.
 */
#include "account/transfer/TransferTarget.h"

#include "boot/tables/Countries.h"
#include "framework/UIUtil.h"
#include "protocol/WireEnums.h"

REGISTER_BEHAVIOUR(gridItem_FollowerMember);

void gridItem_FollowerMember::Awake() {
    Root().As<Button>().OnClick(this, [this] {
        UIUtil::PlayClick();
        ShowChoice(!_info.isCheck);
        if (!_onClickItem)
            return;
        const OnClickItem onClick = _onClickItem; // the owner may fill this row again
        // The player is passed as a copy, because a refill through Set during the call overwrites
        // the stored one.
        onClick(_index, TransferUserInfo(_info), _info.isCheck);
    });
}

void gridItem_FollowerMember::ShowChoice(bool chosen) {
    _info.isCheck = chosen;
    _goCheckMark.SetActive(chosen);
    Root().As<Panel>().SetHighlighted(chosen);
}

void gridItem_FollowerMember::Set(int index, const TransferUserInfo& target, OnClickItem onClick) {
    _index = index;
    _info = target;
    _onClickItem = std::move(onClick);
    ShowChoice(target.isCheck);
    _playerPortrait->SetAvatar(target.img_name);
    _goTeamProMark.SetActive(target.user_label == static_cast<int32_t>(_e_client_label::_e_client_labelTeamPro));
    _goAmbassadorMark.SetActive(target.user_label == static_cast<int32_t>(_e_client_label::_e_client_labelAmbassador));
    _textNickname.SetText(target.nickname);
    _textUID.SetText(Format("(UID: {0})", target.uuid));
    // A code missing from the country table gives an empty sprite name; a listed "KR" gives "kr".
    _imageNationalFlag.SetSprite(Countries::IndexOf(target.country_code) < 0 ? QString()
                                                                             : target.country_code.toLower());
    SetActive(true);
}
