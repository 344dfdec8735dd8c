/*
 * Reads a player's tag and the colour names from the server, lets them be edited, and saves them
 * together. The values last read are kept beside the widgets, and each change of a toggle or a
 * name compares the two to decide whether the save button shows. A successful save is carried on
 * to the profile popup and, at an open table, to the seat.
 */
#include "account/tags/ProfileTagPopup.h"

#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "boot/device/SoundManager.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "table/core/profile/InGameProfilePopup.h"
#include "table/core/seats/ColorText.h"
#include "table/core/view/TableLookup.h"

REGISTER_BEHAVIOUR(ProfileTagPopup);

namespace {

constexpr int kReadOperation = 1002;
constexpr int kSaveOperation = 1003;
constexpr auto kLog = "ProfileTagPopup";

// The read and the save share these keys, c1t to c8t.
QString NameKey(int colour) {
    return QString("c%1t").arg(colour);
}

} // namespace

void ProfileTagPopup::Awake() {
    // Stops at the shorter of the two lists, so a template with fewer icons than colours is never
    // indexed past its end.
    for (int colour = 0; colour < std::ssize(_imageTagColor) && colour < std::ssize(DataConstants::TAG_COLORS);
         ++colour)
        _imageTagColor[colour].SetColor(ColorText(DataConstants::TAG_COLORS[size_t(colour)]));
    for (const Toggle& toggle : _toggleTag)
        toggle.OnChanged(this, [this] { ShowSave(); });
    for (int colour = 0; colour < std::ssize(_InputTagText); ++colour)
        _InputTagText[colour].OnChanged(this, [this, colour](const QString& text) {
            CheckInputText(text, colour);
            ShowSave();
        });
    _btnSave.OnClick(this, [this] {
        UIUtil::PlayClick();
        StartRoutine(DoSaveTagInfo());
    });
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool ProfileTagPopup::ShowPopup() {
    // The loaded mark falls before the new read starts: until that read succeeds, widgets still
    // filled from an earlier showing cannot bring up the save button.
    _userNo = GetParam().GetLong("userNo");
    _isLoaded = false;
    _btnSave.SetActive(false);
    // Shown at once, without the opening animation, under the overlay of the read.
    ShowAtOnce();
    StartRoutine(DoGetTagInfo());
    SoundManager::Instance().PlaySound(Sound::Popup);
    return true;
}

Routine ProfileTagPopup::DoGetTagInfo() {
    const WebApi::Fields fields{{"uno", _userNo}};
    // A server out of reach is told by the overlay's time limit.
    const WebAnswer answer =
        co_await WebApi::CallWithOverlay(WebApi::Endpoint::Profile, kReadOperation, fields, {.waitsOutFailure = true});
    // Without an answer the loaded mark stays false, so no save is offered in this showing.
    if (!answer.Arrived()) {
        JQDebug::Log(kLog, "Response error {0}", answer.error);
        co_return;
    }
    if (answer.result == 0) {
        const JsonReader reply = answer.Reader();
        const int32_t tag = reply.Int("c");
        std::array<QString, kColours> names;
        // Names are stored from 0 but widgets are indexed by colour: c3t goes to names[2] and
        // later into input field 3.
        for (int colour = 1; colour <= kColours; ++colour)
            names[colour - 1] = reply.Text(NameKey(colour));
        // Checked after every field has been read, so an unusable reply changes neither the kept
        // values nor the widgets.
        if (reply.IsUsable()) {
            // The mark, the tag and the names are set before the widgets, so a change handler run
            // by SetOn or SetText compares with the new values.
            _isLoaded = true;
            // A colour that this version does not know is no tag.
            _tag = tag >= 0 && tag <= kColours ? tag : 0;
            _names = names;
            for (int colour = 1; colour <= kColours; ++colour)
                CheckInputText(_names[colour - 1], colour);
            if (_tag < std::ssize(_toggleTag))
                _toggleTag[_tag].SetOn(true);
            for (int colour = 1; colour <= kColours && colour < std::ssize(_InputTagText); ++colour)
                _InputTagText[colour].SetText(_names[colour - 1]);
        }
    }
    ShowSave();
}

// The hint shows only while the name is empty. Index 0 gets the no-tag term, the others a term
// with their number.
void ProfileTagPopup::CheckInputText(const QString& name, int colour) {
    if (colour >= std::ssize(_InputTagText))
        return;
    const Label placeholder = _InputTagText[colour].Placeholder();
    if (colour == 0)
        placeholder.SetTerm("tag_no_tag");
    else
        placeholder.SetTerm("tag_main_custom", colour);
    placeholder.SetActive(name.isEmpty());
}

int ProfileTagPopup::GetToggleIndex() const {
    for (int colour = 0; colour < std::ssize(_toggleTag); ++colour)
        if (_toggleTag[colour].IsOn())
            return colour;
    return 0;
}

// Compares with what was read, not with the last edit: typing a name back to its old text hides
// the button again.
bool ProfileTagPopup::CheckChangeTagData() const {
    if (_tag != GetToggleIndex())
        return true;
    for (int colour = 1; colour <= kColours && colour < std::ssize(_InputTagText); ++colour)
        if (_InputTagText[colour].Text() != _names[colour - 1])
            return true;
    return false;
}

void ProfileTagPopup::ShowSave() {
    _btnSave.SetActive(_isLoaded && CheckChangeTagData());
}

Routine ProfileTagPopup::DoSaveTagInfo() {
    // Taken before the wait, so the colour written back is the one that was sent, even if another
    // toggle is on by then.
    const int colour = GetToggleIndex();
    WebApi::Fields fields{{"uno", _userNo}, {"color", colour}};
    // All eight names go with each save, changed or not; a colour without an input field goes as
    // an empty text.
    for (int n = 1; n <= kColours; ++n)
        fields.emplace_back(NameKey(n), n < std::ssize(_InputTagText) ? _InputTagText[n].Text() : QString());
    const WebAnswer answer =
        co_await WebApi::CallWithOverlay(WebApi::Endpoint::Profile, kSaveOperation, fields, {.waitsOutFailure = true});
    // With no answer the popup stays open and keeps what was typed.
    if (!answer.Arrived()) {
        JQDebug::Log(kLog, "Response error {0}", answer.error);
        co_return;
    }
    // Either answer closes the popup, but a refusal leaves the profile and the seat as they were.
    if (answer.result != 0)
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("ingame_profile_tag_failed"));
    else
        WriteBack(colour);
    ClosePopup();
}

// Into the table's profile of the player, and onto the player's seat.
void ProfileTagPopup::WriteBack(int colour) {
    auto* profile = PopupManager::Instance().GetInstantiatePopup<InGameProfilePopup>(PopupType::MiniProfile);
    if (!profile)
        return;
    profile->DisplayTagText(colour < std::ssize(_InputTagText) ? _InputTagText[colour].Text() : QString(), colour);
    profile->DisplayTag(colour);
    // A key of 0 ends here: the profile popup is updated, but no table is looked up.
    if (profile->GetGCKey() == 0)
        return;
    const auto open = FindOpenTable(profile->GetGCKey());
    // The table is used only when a view was found, and the seat is redrawn only if the table
    // knows the player.
    const auto player = open.view ? open.table->GetUserInfo(_userNo) : nullptr;
    if (player)
        open.view->ShowTag(_userNo, colour, player->isHaveNote);
}
