/*
 * Drives the sign-in panel, from typed or remembered credentials or a provider button to a
 * signed-in account. All ways in meet in SignIn, which shows an overlay, calls the back end and
 * numbers the attempt so that older answers are dropped. OnSignedIn then either asks the game
 * server to let a new account register or passes an existing one to SignInSession. Between runs,
 * Preferences keeps the language, the user id and the wish to stay signed in, and KeyStore keeps
 * the password.
 */
#include "boot/signin/LoginBySarveth.h"

#include "boot/GameConfig.h"
#include "boot/device/TrackingManager.h"
#include "boot/signin/SignInSession.h"
#include "boot/startup/LoginManager.h"
#include "engine/services/KeyStore.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "sdk/auth/Auth.h"

REGISTER_BEHAVIOUR(LoginBySarveth);

namespace {

constexpr auto kKeepLoginKey = "KeepLogin";
constexpr auto kUserIdKey = "UserID";
constexpr auto kPasswordEntry = "Password";

constexpr int kShortestUserId = 3;
constexpr int kShortestPassword = 6;
// A provider shows a screen of its own, where the player may take any time.
constexpr double kProviderOverlayTime = 3;

// One row for each way in. It decides the back end's platform, which overlay and error box are
// used, and which event is tracked; a null event means none is sent.
struct WayIn {
    AccountType type;
    sarveth::Platform platform;
    bool isProvider; // a social network or Google, and not one of our own ways in
    const char* trackingEvent;
};

constexpr WayIn kWaysIn[] = {
    {AccountType::UserID, sarveth::Platform::UserID, false, "USER_ID"},
    {AccountType::Guest, sarveth::Platform::Device, false, nullptr},
    {AccountType::Facebook, sarveth::Platform::FaceBook, true, "FACEBOOK_LOGIN"},
    {AccountType::Google, sarveth::Platform::Google, true, "GOOGLE_LOGIN"},
};

const WayIn& WayOf(AccountType type) {
    // The result is dereferenced without a check, so the type must have a row. LoginWith turns
    // WeChat away for this reason, as it has none.
    return *std::ranges::find(kWaysIn, type, &WayIn::type);
}

void ShowFailure(const WayIn& way, const sarveth::Result& result) {
    PopupManager& popups = PopupManager::Instance();
    // A failed sign-in sends nothing to the game server, so no later answer would take the overlay
    // down.
    popups.HideLoadingUI();
    JQDebug::Log("LoginBySarveth", "Sign-in failed: {0} / {1}", result.CodeName(), result.DetailCode);
    // Backing out of a provider's screen is the player's own choice and gets a friendly message
    // instead of codes. Other provider errors show their code, detail and message as they came,
    // while our own ways in use the common error display.
    if (way.isProvider && result.Code == sarveth::ErrorCode::LoginUserCancelled)
        popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("login_cancel_message"));
    else if (way.isProvider)
        popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {},
                              Format("{0}\n{1}\n{2}\n", result.CodeName(), result.DetailCode, result.Message));
    else
        GlobalFunction::ShowErrorSarveth(result.CodeName(), result.DetailCode, result.Message);
}

} // namespace

void LoginBySarveth::Awake() {
    SetUpLanguage();

    // Both fields feed the same check, so the login button follows every change in either of them.
    for (const InputField& input : {_inputUserID, _inputPassword})
        input.OnChanged(this, &LoginBySarveth::CheckLoginButton);
    _inputUserID.OnSubmit(this, [this] { _inputPassword.Focus(); });
    _inputPassword.OnSubmit(this, &LoginBySarveth::OnClickLogin);
    _togglePasswordVisible.OnChanged(this, [this](bool visible) {
        UIUtil::PlayClick();
        _inputPassword.SetMasked(!visible);
    });
    // Stored as soon as it is toggled, even if no sign-in follows; CheckAutoLogin reads it as 1
    // for on.
    _toggleKeepLogin.OnChanged(this, [](bool keep) { Preferences::SetInt(kKeepLoginKey, keep); });

    _buttonLogin.OnClick(this, &LoginBySarveth::OnClickLogin);
    _buttonFacebook.OnClick(this, [this] { LoginWith(AccountType::Facebook); });
    _buttonGoogle.OnClick(this, [this] { LoginWith(AccountType::Google); });
    _buttonCreateAccount.OnClick(this, [] {
        UIUtil::PlayClick();
        LoginManager::Instance().SetState(LoginManager::State::SignUp);
    });
    _buttonForgotPassword.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowForgotPasswordPopup();
    });
    _buttonSupport.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowContactUsPopup(ContactUsCategory::Connectivity, ContactUsPopupType::Login, {}, 0);
    });
}

// Store-review mode is known only by now.
void LoginBySarveth::OnEnable() {
    // The provider buttons are hidden on Windows and, on every system, while isBlock is set.
    _goSocialButtons.SetActive(!GlobalFunction::IsInWinOS() && !GlobalFunction::isBlock);
    CheckLoginButton();
}

void LoginBySarveth::SetUpLanguage() {
    const int stored = Preferences::GetInt(GameConfig::KEY_INTRO_LANGUAGE, static_cast<int>(DataManager::Language::EN));
    const auto language = static_cast<DataManager::Language>(stored);
    // Writes the value back so that the default, English, is stored too on the first run and later
    // readers of the key find an entry.
    Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, stored);
    Terms::SetLanguage(DataManager::LanguageName(language));

    GlobalFunction::InitializeLanguageComboBox(_comboBoxLanguage);
    _comboBoxLanguage.Select(GlobalFunction::GetLanguageComboBoxIndex(language));
    // Starts as not picked: the language shown so far is a stored or default one.
    // OnValueChangeLanguageComboBox sets the flag once the player chooses.
    SignInSession::Instance().isLanguagePicked = false;
    // Picking the entry that is already shown is a choice too.
    _comboBoxLanguage.OnPick(this, &LoginBySarveth::OnValueChangeLanguageComboBox);
}

void LoginBySarveth::OnValueChangeLanguageComboBox(int index) {
    const DataManager::Language language = GlobalFunction::GetLanguage(index);
    SignInSession::Instance().isLanguagePicked = true;
    Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, static_cast<int>(language));
    Terms::SetLanguage(DataManager::LanguageName(language));
}

bool LoginBySarveth::CanLogIn() const {
    // Both limits are inclusive: "abc" with six characters of password passes, "ab" does not. This
    // checks length alone; whether the pair is right is for the back end to say.
    return _inputUserID.Text().size() >= kShortestUserId && _inputPassword.Text().size() >= kShortestPassword;
}

void LoginBySarveth::OnClickLogin() {
    // Return reaches the field even under the overlay or a box.
    const PopupManager& popups = PopupManager::Instance();
    // CanLogIn is asked again because Return in the password field calls this directly, past the
    // disabled button. The other two tests keep a second attempt from starting while one is
    // running or its error is still on screen.
    if (!CanLogIn() || popups.IsShowLoadingUI() || popups.IsMessageBoxUp())
        return;
    UIUtil::PlayClick();
    LoginUserID(_inputUserID.Text(), _inputPassword.Text(), false);
}

void LoginBySarveth::CheckAutoLogin() {
    const bool keep = Preferences::GetInt(kKeepLoginKey) == 1;
    _toggleKeepLogin.SetOn(keep);
    // Without the wish to stay signed in, the type becomes None and nothing is replayed. A user id
    // has to fetch its password first; other kinds go straight through LoginWith, as if their
    // button had been pressed.
    const AccountType type = keep ? SignInSession::LastAccountType() : AccountType::None;
    if (type == AccountType::UserID)
        StartRoutine(ReplayUserIdLogin());
    else if (type != AccountType::None)
        LoginWith(type);
}

// Where the system has no key store, only the user id has been kept.
Routine LoginBySarveth::ReplayUserIdLogin() {
    const QString userId = Preferences::GetString(kUserIdKey);
    // Remembers the count without raising it, since reading the key store is not an attempt yet.
    // If the player signs in some other way during the wait, SignIn raises _attempt and the replay
    // gives up, so it cannot replace the newer sign-in.
    const int attempt = _attempt;
    _inputUserID.SetText(userId);
    const std::optional<QString> password = co_await KeyStore::Instance().Read(kPasswordEntry);
    if (attempt != _attempt)
        co_return;
    // With no password to be had, the id stays filled in and the cursor waits in the password
    // field.
    if (password)
        LoginUserID(userId, *password, true);
    else
        _inputPassword.Focus();
}

// Signs in with a user id and remembers the pair for the next start. setInputField is for callers
// whose values did not come from the fields, such as the automatic login.
void LoginBySarveth::LoginUserID(const QString& userId, const QString& password, bool setInputField) {
    if (setInputField) {
        _inputUserID.SetText(userId);
        _inputPassword.SetText(password);
    }
    AccountManager::Instance().userID = userId;
    SignIn(AccountType::UserID, userId, password);
    Preferences::SetString(kUserIdKey, userId);
    // Kept by the key ring at every attempt; only the automatic login reads it, and only while the player stays
    // signed in.
    KeyStore::Instance().Write(kPasswordEntry, password);
}

void LoginBySarveth::LoginWith(AccountType type) {
    UIUtil::PlayClick();
    if (type == AccountType::WeChat)
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, "Under development");
    else
        SignIn(type);
}

void LoginBySarveth::SignIn(AccountType type, const QString& userId, const QString& password) {
    const WayIn& way = WayOf(type);
    // A provider gets a short overlay that goes away after three seconds, so it does not cover the
    // panel while the player is busy elsewhere. Our own ways in keep theirs for as long as an
    // answer may take.
    if (way.isProvider)
        PopupManager::Instance().ShowLoadingUIWithTimeOut(kProviderOverlayTime);
    else
        PopupManager::Instance().ShowLoadingUIWaitingForResponse(DataConstants::MAX_RESPONSE_WAIT_TIME);

    // Only the last attempt's answer counts, and only while the screen is up: a late one would sign in a second time.
    const auto onResult = [this, type, attempt = ++_attempt](const sarveth::AuthResult& result) {
        if (attempt == _attempt && IsActive())
            OnSignedIn(type, result);
    };
    sarveth::Auth::LoginPlatform(way.platform, Guarded(onResult), userId, password);
}

void LoginBySarveth::OnSignedIn(AccountType type, const sarveth::AuthResult& result) {
    const WayIn& way = WayOf(type);
    if (type != AccountType::Google)
        UIUtil::PlayClick();
    if (!result.IsSuccess())
        return ShowFailure(way, result);

    JQDebug::Log("LoginBySarveth", "New - {0}", result.NewlyCreated ? "True" : "False");
    // A new account is unknown to the game server, so it must register before it can log in. Its
    // id and ticket are put in AccountManager first, because the registration's answer in
    // LoginCommands takes them from there for the login.
    if (result.NewlyCreated) {
        AccountManager& account = AccountManager::Instance();
        account.playfabID = result.PlayFabId;
        account.sessionTicket = result.SessionTicket;
        // Or-assignment, so a later sign-in of another kind does not clear the mark.
        account.isNewCreatedUserID |= type == AccountType::UserID;
        NetworkManager::Instance().conn_P_CONN_Register_Before_REQ(type, {});
    } else {
        SignInSession::Instance().LoginProcess(result.PlayFabId, result.SessionTicket, type);
    }

    if (way.trackingEvent)
        TrackingManager::Instance().Tracking_Login(way.trackingEvent);
    if (type == AccountType::Guest)
        GlobalFunction::isFirstRegistUser = true;
}
