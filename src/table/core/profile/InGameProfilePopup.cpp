#include "table/core/profile/InGameProfilePopup.h"

#include "boot/OverlaidWebCall.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "table/core/view/TableLookup.h"

REGISTER_BEHAVIOUR(InGameProfilePopup);

namespace {

constexpr int kNoteOperation = 4;
constexpr double kNoteWait = 20;

constexpr uint32_t kTagColors[] = {DataManager::TAG_DEFAULT, DataManager::TAG_RED,    DataManager::TAG_YELLOW,
                                   DataManager::TAG_GREEN,   DataManager::TAG_BLUE,   DataManager::TAG_PUPPLE,
                                   DataManager::TAG_PINK,    DataManager::TAG_ORANGE, DataManager::TAG_INDIGO};

// With someone waiting for the end, the overlay is up until the answer comes.
Routine DoSaveNote(int64_t gcKey, int64_t userNo, QString note, std::function<void(bool)> onEnd) {
    const WebApi::Fields fields{{"uno", userNo}, {"tag", note}};
    // Not a conditional inside the co_await: its temporaries would not outlive the wait.
    Pending<WebAnswer> call =
        onEnd ? WebApi::CallWithOverlay(WebApi::Endpoint::Profile, kNoteOperation, fields, {.limit = kNoteWait})
              : WebApi::Call(WebApi::Endpoint::Profile, kNoteOperation, fields);
    const WebAnswer answer = co_await std::move(call);
    const auto open = FindOpenTable(gcKey);
    if (const auto player = open.view ? open.table->GetUserInfo(userNo) : nullptr; player && answer.Succeeded())
        open.view->ShowTag(userNo, player->tag, !note.isEmpty());
    if (onEnd)
        onEnd(answer.Arrived());
}

} // namespace

void InGameProfilePopup::Awake() {
    TableProfilePopup::Awake();
    _buttonTagSet.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowTagPopup(_userNo);
    });
    _buttonReport.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowContactUsPopup(ContactUsCategory::Other, ContactUsPopupType::IngameProfile,
                                                    _userNick, _userNo);
    });
}

bool InGameProfilePopup::ShowPopup() {
    const auto table = ShowSeatedPlayer();
    if (!table)
        return false;
    _isUnionTable = table->unionNumber != 0;
    const auto player = table->GetUserInfo(_userNo);
    _userNick = player ? player->nickName : QString();
    DisplayTagText({}, player ? player->tag : 0);
    DisplayTag(player ? player->tag : 0);
    InGameShowButton(Relation::Unknown);
    RequestProfile(*table, GetParam().GetInt("clubnum"));
    return TableProfilePopup::ShowPopup();
}

bool InGameProfilePopup::OnProfile(const Profile& profile, const JsonReader& reply) {
    const int32_t label = reply.Int("st");
    const int32_t tag = reply.Int("c");
    const int32_t relation = reply.Int("r");
    const QString tagName = reply.Text("ct");
    const QString clubName = reply.Text("clubnm");
    const QString note = reply.Text("t");
    if (!reply.IsUsable())
        return false;
    UpdateProfileInfo(profile);
    _userNick = profile.nickname;
    if (!_isClubTable)
        ShowUserLabel(label);
    DisplayTagText(tagName, tag);
    DisplayTag(tag);
    DisplayClubName(clubName);
    _inputTagText.SetText(note);
    // Read back, so that a note which the field has shortened does not count as changed.
    _strTagText = _inputTagText.Text();
    InGameShowButton(static_cast<Relation>(relation));
    return true;
}

void InGameProfilePopup::DisplayTagText(const QString& name, int32_t tag) {
    if (!name.isEmpty())
        _textTagText.SetText(name);
    else if (tag != 0)
        _textTagText.SetTerm("tag_main_custom", tag);
    else
        _textTagText.SetTerm("tag_no_tag");
}

void InGameProfilePopup::DisplayTag(int32_t tag) {
    if (tag >= 0 && tag < std::ssize(kTagColors))
        _imageTagColor.SetColor('#' + QString::number(kTagColors[tag], 16));
}

void InGameProfilePopup::DisplayClubName(const QString& name) {
    _textClubName.SetActive(_isUnionTable && !name.isEmpty());
    _textClubName.SetMarkup("<color=#808ECD>{0} : </color><color=#9AADE5>{1}</color>", Terms::Get("club_title"), name);
}

// The cross waits for the note to be saved, and leaves the popup open if the server could not be reached.
void InGameProfilePopup::OnClickClose() {
    const auto onEnd = Guarded([this](bool isAnswered) {
        if (isAnswered)
            TableProfilePopup::ClosePopup();
    });
    if (!SaveNote(onEnd))
        TableProfilePopup::ClosePopup();
}

// Every other way out, the back key among them, saves without waiting.
void InGameProfilePopup::ClosePopup() {
    if (!IsClose())
        SaveNote({});
    TableProfilePopup::ClosePopup();
}

bool InGameProfilePopup::SaveNote(std::function<void(bool)> onEnd) {
    if (_inputTagText.Text() == _strTagText)
        return false;
    // Owned by the manager, because the call may outlast this popup and the table.
    PopupManager::Instance().StartRoutine(DoSaveNote(_gcKey, _userNo, _inputTagText.Text(), std::move(onEnd)));
    return true;
}
