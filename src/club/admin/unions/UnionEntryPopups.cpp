// The road into a union: the policy notice that must be agreed to, then the name of a new union or the id of one to
// join. The server checks the text first; its answer asks the second step (club/union/UnionCommands.cpp).

#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "club/core/ClubScreens.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "net/NetworkManager.h"

namespace {

// A union's name or id needs at least this many characters.
constexpr int kShortestUnionText = 3;
constexpr double kNoticeSeconds = 2;

} // namespace

// The first step for both ways into a union. It sends nothing to the server; it holds the reader
// until the notice is agreed to, then passes the club and the chosen action on.
class UnionPolicyNoticePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        SoundManager::Instance().PlaySound(Sound::Popup);
        _clubNumber = GetParam().GetInt("ClubNumber");
        _type = GetParam().Get<UnionAction>("Type", UnionAction::Create);
        // The agreement is asked for afresh at each showing. The button is then checked directly,
        // so its state is right even if setting the toggle raises no change.
        _toggleAgree.SetOn(false);
        CheckConfirmButton();
        return true;
    }

private:
    void Awake() override {
        _toggleAgree.OnChanged(this, [this](bool) { CheckConfirmButton(); });
        _buttonConfirm.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The next popup gets its club and action before this one closes.
            PopupManager::Instance().ShowUnionCreateJoinPopup(_clubNumber, _type);
            ClosePopup();
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void CheckConfirmButton() { _buttonConfirm.SetDisable(!_toggleAgree.IsOn()); }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Toggle, _toggleAgree);
    UI_FIELD(Button, _buttonConfirm);

    int32_t _clubNumber = 0;
    UnionAction _type = UnionAction::Create;
};

REGISTER_BEHAVIOUR(UnionPolicyNoticePopup);

// The second step, for a new union's name or an existing one's id. It stays open after sending, so
// that a refusal can be shown in it through ShowErrorMsg.
class UnionCreateJoinPopup final : public InstantiatePopup, public UnionCreateJoinScreen {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        SoundManager::Instance().PlaySound(Sound::Popup);
        _clubNumber = GetParam().GetInt("ClubNumber");
        _goFailNotice.SetActive(false);
        // A hide still pending from an earlier showing would cut short the first notice of this
        // one.
        CancelInvoke("notice");
        _inputUnionName.SetText({});
        SetType(GetParam().Get<UnionAction>("Type", UnionAction::Create));
        CheckConfirmButton();
        return true;
    }

    // Each notice hides the notice when its own time is up, so one shown during another's time goes with it.
    void ShowErrorMsg(const QString& text, bool clearInput) override {
        if (clearInput)
            _inputUnionName.SetText({});
        _textFailNotice.SetText(text);
        _goFailNotice.SetActive(true);
        // With notices at 0 and 1.5 seconds, the first one's timer hides the second at 2 seconds,
        // after half a second on screen.
        Invoke("notice", kNoticeSeconds, [this] { _goFailNotice.SetActive(false); });
    }

private:
    void Awake() override {
        _inputUnionName.OnChanged(this, [this](const QString&) { CheckConfirmButton(); });
        _buttonInputClear.OnClick(this, [this] {
            UIUtil::PlayClick();
            _inputUnionName.SetText({});
        });
        _buttonConfirm.OnClick(this, [this] { Confirm(); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void SetType(UnionAction type) {
        _type = type;
        const bool join = type == UnionAction::Join;
        _textTitle.SetTerm(join ? "union_btn_join" : "union_btn_create");
        _inputUnionName.Placeholder().SetTerm(join ? "union_join_input_txt" : "union_create_input_txt");
        // The hint about the text's limit belongs to naming a new union, not to typing an id.
        _textInputLimit.SetActive(!join);
    }

    void CheckConfirmButton() {
        // Two characters leave the button disabled and three enable it. The clear button needs
        // only one.
        _buttonConfirm.SetDisable(_inputUnionName.Text().size() < kShortestUnionText);
        _buttonInputClear.SetActive(!_inputUnionName.Text().isEmpty());
    }

    void Confirm() {
        UIUtil::PlayClick();
        const QString text = _inputUnionName.Text();
        // The same bound as the button's, tested again on the text that is actually sent.
        if (text.size() < kShortestUnionText)
            return;
        // Applies to names and ids alike, before anything reaches the server; the text stays in
        // the field so that it can be changed.
        if (DataManager::Instance().CheckBanString(text)) {
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("bannedword_txt"));
            return;
        }
        // Both are the checking requests of the first step, so nothing is created or joined by
        // this tap alone.
        if (_type == UnionAction::Join)
            NetworkManager::Instance().lcs_club_P_Club_Join_Union_Before_REQ(_clubNumber, text);
        else
            NetworkManager::Instance().lcs_club_P_Club_New_Union_Before_REQ(_clubNumber, text);
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(InputField, _inputUnionName);
    UI_FIELD(Button, _buttonInputClear);
    UI_FIELD(Label, _textInputLimit);
    UI_FIELD(Node, _goFailNotice);
    UI_FIELD(Label, _textFailNotice);
    UI_FIELD(Button, _buttonConfirm);

    int32_t _clubNumber = 0;
    UnionAction _type = UnionAction::Create;
};

REGISTER_BEHAVIOUR(UnionCreateJoinPopup);
