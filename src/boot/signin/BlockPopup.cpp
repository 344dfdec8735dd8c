/*
 * Shows a block notice for an account or a club. ShowPopup fills the labels from the popup's
 * parameters before it becomes visible, and the buttons either close it or go on to the support
 * form.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

namespace {

// Tells the player that the account or a club is blocked, and for how long.
class BlockPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        // Without a type the notice is about the account.
        const bool isClub = GetParam().Get("Type", BlockPopupType::Account) == BlockPopupType::Club;
        _textTitle.SetTerm(isClub ? "club_block_title" : "account_block_title");
        _textNotice.SetTerm(isClub ? "club_block_main" : "account_block_main");

        const int days = GetParam().GetInt("Duraion");
        // Zero days means a block without end. With 7 the label gets the day term with 7 and the
        // release date is shown; with 0 it gets the everlasting term, and the date below is hidden
        // because there is none.
        _textDuration.SetTerm(days != 0 ? "common_date_days" : "account_block_everlasting", days);
        _textReleaseDate.SetTerm("account_block_term_txt", GetParam().GetString("ReleaseDate"));
        _textReleaseDate.SetActive(days != 0);

        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        // Both buttons do the same: neither lifts the block or reports anything back.
        for (const Button& button : {_buttonClose, _buttonOK})
            button.OnClick(this, &BlockPopup::OnClickClose);
        _buttonContactUs.OnClick(this, &BlockPopup::OnClickContactUs);
    }

    void OnClickClose() {
        UIUtil::PlayClick();
        ClosePopup();
    }

    void OnClickContactUs() {
        // Plays the click and closes this notice first, so the support form does not open on top
        // of it. The form gets no user name, as it is opened in its login variant.
        OnClickClose();
        PopupManager::Instance().ShowContactUsPopup(ContactUsCategory::Connectivity, ContactUsPopupType::Login, {}, 0);
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textNotice);
    UI_FIELD(Label, _textDuration);
    UI_FIELD(Label, _textReleaseDate);
    UI_FIELD(Button, _buttonContactUs);
    UI_FIELD(Button, _buttonOK);
    UI_FIELD(Button, _buttonClose);
};

} // namespace

REGISTER_BEHAVIOUR(BlockPopup);
