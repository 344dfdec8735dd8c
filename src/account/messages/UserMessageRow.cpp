#include "account/messages/UserMessageRow.h"

#include "account/social/ChatTime.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"

REGISTER_BEHAVIOUR(UserMessageRow);

namespace {

struct RelationColour {
    int32_t relation;
    const char* colour;
};
constexpr RelationColour kNickColours[] = {{0, "#FFFFFF"}, {1, "#39A4FF"}, {2, "#FF6400"}};

} // namespace

void UserMessageRow::Awake() {
    _buttonRow.OnClick(this, [this] {
        if (_isNormal)
            return OnClickShowMessage();
        _toggleCheck.SetOn(!_toggleCheck.IsOn());
    });
    _toggleCheck.OnChanged(this, &UserMessageRow::OnClickCheckToggle);
}

QString UserMessageRow::GetTimeString(const QString& utcText) {
    const QDateTime time = GlobalFunction::ParseDateTime(utcText);
    if (!time.isValid()) {
        JQDebug::Log("UserMessagePopup", "TimeParse Error string : {0}", utcText);
        return "-";
    }
    const QDateTime local = time.toLocalTime();
    return local.date().year() < 1971 ? QString("-") : ChatTime::Label(local, GlobalFunction::GetCurrentTime());
}

void UserMessageRow::UpdateInfo(const ConversationInfo& info, bool isMarked, bool isNormal, OnCheck onCheck) {
    _messageInfo = info;
    _onCheck = std::move(onCheck);
    _isNormal = isNormal;
    _isCheck = isMarked;
    _toggleCheck.SetOn(isMarked); // the handler ignores it, as the mark already agrees
    _toggleCheck.SetActive(!isNormal);

    _playerPortrait->SetAvatar(info.imagePic);
    _textUserNick.SetText(info.userNick);
    if (const auto* colour = std::ranges::find(kNickColours, info.relation, &RelationColour::relation);
        colour != std::end(kNickColours))
        _textUserNick.SetColor(colour->colour);
    _goTeamPro.SetActive(info.label == static_cast<int32_t>(_e_client_label::_e_client_labelTeamPro));
    _goAmbassador.SetActive(info.label == static_cast<int32_t>(_e_client_label::_e_client_labelAmbassador));
    _textMessage.SetText(info.lastChat);
    _textRecvTime.SetText(GetTimeString(info.lastRecvTime));
    UIUtil::ShowCountBadge(_textMessageCount, info.newCount);
}

void UserMessageRow::OnClickShowMessage() {
    UIUtil::PlayClick();
    PopupManager::Instance().ShowUserMessageDetailPopup(_messageInfo.userNo, _messageInfo.label);
}

void UserMessageRow::OnClickCheckToggle() {
    if (_toggleCheck.IsOn() == _isCheck)
        return;
    UIUtil::PlayClick();
    _isCheck = _toggleCheck.IsOn();
    if (_onCheck)
        _onCheck(_messageInfo.chatNo, _isCheck);
}
