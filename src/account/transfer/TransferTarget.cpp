#include "account/transfer/TransferTarget.h"

#include "boot/device/SoundManager.h"
#include "boot/tables/Countries.h"
#include "protocol/WireEnums.h"

REGISTER_BEHAVIOUR(gridItem_FollowerMember);

void gridItem_FollowerMember::Awake() {
    Root().As<Button>().OnClick(this, [this] {
        SoundManager::Instance().PlaySound(Sound::Click);
        if (!_onClickItem)
            return;
        _info.isCheck = !_info.isCheck;
        _goCheckMark.SetActive(_info.isCheck);
        Root().As<Panel>().SetHighlighted(_info.isCheck);
        _onClickItem(_index, _info, _info.isCheck);
    });
}

void gridItem_FollowerMember::Set(int index, const TransferUserInfo& target, OnClickItem onClick) {
    _index = index;
    _info = target;
    _onClickItem = std::move(onClick);
    _goCheckMark.SetActive(target.isCheck);
    Root().As<Panel>().SetHighlighted(target.isCheck);
    _playerPortrait->SetAvatar(target.img_name);
    _goTeamProMark.SetActive(target.user_label == static_cast<int32_t>(_e_client_label::_e_client_labelTeamPro));
    _goAmbassadorMark.SetActive(target.user_label == static_cast<int32_t>(_e_client_label::_e_client_labelAmbassador));
    _textNickname.SetText(target.nickname);
    _textUID.SetText(Format("(UID: {0})", target.uuid));
    _imageNationalFlag.SetSprite(Countries::IndexOf(target.country_code) < 0 ? QString()
                                                                             : target.country_code.toLower());
    SetActive(true);
}
