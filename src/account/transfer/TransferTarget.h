#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/widgets/PlayerPortrait.h"

#include <QString>
#include <cstdint>

// Whom gold goes to: a player of the following picker, or the answer of a nickname lookup.
struct TransferUserInfo {
    int64_t user_no_ = 0;
    QString nickname;
    QString uuid;
    QString img_name;
    QString country_code;
    int32_t user_label = 0;
    bool isCheck = false; // chosen in the picker
};

// One target shown (Popup/Social/rows/TransferTarget): a picker row, and the recipient of the send step.
class gridItem_FollowerMember final : public Behaviour {
public:
    // The row's index, the target and its new chosen state.
    using OnClickItem = std::function<void(int, const TransferUserInfo&, bool)>;

    void Set(int index, const TransferUserInfo& target, OnClickItem onClick);
    void ShowChoice(bool chosen);
    int64_t UserNumber() const { return _info.user_no_; }

private:
    void Awake() override;

    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textUID);
    UI_FIELD(Image, _imageNationalFlag);
    UI_FIELD(Node, _goAmbassadorMark);
    UI_FIELD(Node, _goTeamProMark);
    UI_FIELD(Node, _goCheckMark);

    TransferUserInfo _info;
    int _index = 0;
    OnClickItem _onClickItem;
};
