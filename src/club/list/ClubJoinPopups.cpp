// Joining a club: by its name or ID, and, where the club takes members by application, with a short memo to its host.

#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"

namespace {

// The answer closes it, and opens the application where the club asks for one.
class ClubJoinPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        SoundManager::Instance().PlaySound(Sound::Popup);
        const bool shown = InstantiatePopup::ShowPopup();
        // Focus is given after the base class has shown the popup; its result is kept in a local
        // so that the caller still gets it.
        _inputClubNameOrID.Focus();
        return shown;
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        // Both events run the same filter, while the player types and again when editing ends,
        // because OnClickJoin sends the field's text as it stands.
        _inputClubNameOrID.OnChanged(this, [this] { GlobalFunction::RemoveEmoji(_inputClubNameOrID); });
        _inputClubNameOrID.OnEndEdit(this, [this] { GlobalFunction::RemoveEmoji(_inputClubNameOrID); });
        _buttonJoin.OnClick(this, &ClubJoinPopup::OnClickJoin);
    }

    // Name and ID travel in the same string, with nothing to say which was typed. Sending does not
    // close the popup, so the text stays in place until an answer comes.
    void OnClickJoin() {
        UIUtil::PlayClick();
        NetworkManager::Instance().lcs_club_P_Club_Join_REQ(_inputClubNameOrID.Text());
    }

    UI_FIELD(InputField, _inputClubNameOrID);
    UI_FIELD(Button, _buttonJoin);
    UI_FIELD(Button, _buttonClose);
};

// Holds one club's application. ShowPopup fills it from the parameter bag and keeps only the
// club's number, which OnClickApply needs later.
class ClubJoinApplyPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _clubNumber = bag.GetInt("ClubNumber");
        _textClubName.SetText(bag.GetString("Name"));
        _textClubID.SetText(bag.GetString("ID"));
        // OnClickApply sends this same term when the field is empty, so the two uses must change
        // together or the player would send a greeting other than the one on screen.
        _inputText.Placeholder().SetTerm("club_join_signup_txt");
        // Clearing the field lets the placeholder show and makes an untouched field count as empty
        // in OnClickApply.
        _inputText.SetText({});
        _imageNationalFlag.SetSprite(bag.GetString("National"));
        ClubManager::Instance().SetClubMark(bag.GetString("Image1"), _clubNumber, _imageClubMark,
                                            _imageClubbMarkCustom);
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _inputText.OnChanged(this, [this] { GlobalFunction::RemoveEmoji(_inputText); });
        _inputText.OnEndEdit(this, [this] { GlobalFunction::RemoveEmoji(_inputText); });
        _button.OnClick(this, &ClubJoinApplyPopup::OnClickApply);
    }

    // An empty memo sends the greeting the field showed; a banned word sends nothing.
    void OnClickApply() {
        UIUtil::PlayClick();
        const QString typed = _inputText.Text();
        const QString memo = typed.isEmpty() ? Terms::Get("club_join_signup_txt") : typed;
        // The check runs on the final memo, so the greeting passes through it too. A refusal
        // returns before ClosePopup, which leaves the typed text there to be edited.
        if (DataManager::Instance().CheckBanString(memo))
            return PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("bannedword_txt"));
        NetworkManager::Instance().lcs_club_P_Club_Apply_REQ(_clubNumber, memo);
        // Closes at once, without waiting for the server's answer to the application.
        ClosePopup();
    }

    UI_FIELD(Image, _imageClubMark);
    UI_FIELD(Image, _imageClubbMarkCustom);
    UI_FIELD(Image, _imageNationalFlag);
    UI_FIELD(Label, _textClubName);
    UI_FIELD(Label, _textClubID);
    UI_FIELD(InputField, _inputText);
    UI_FIELD(Button, _button);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
};

} // namespace

REGISTER_BEHAVIOUR(ClubJoinPopup);
REGISTER_BEHAVIOUR(ClubJoinApplyPopup);
