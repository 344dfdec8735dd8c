/*
 * Holds Open, the common last step of the popup openers, and the openers for system popups such as
 * message boxes, input, settings, dates and notices. An opener builds a bag, Open adds the
 * template path to it, and PopupManager receives the type and the finished bag. A few do more
 * first: the message box leaves out empty texts, reconnect closes before it opens, the guide picks
 * a template by size, and the tutorial asks whether a tour is due.
 */
#include "framework/popups/PopupOpeners.h"

#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/tutorial/TutorialPopup.h"

// The bag is taken by value, so callers can pass a braced list, a moved bag or a named one they
// keep. Object_path is reserved for the template path, and it must be added before the move, since
// the bag is given away in the call after it.
void PopupOpeners::Open(PopupType type, const char* path, JQVariant bag) {
    bag.AppendString("Object_path", path);
    PopupManager::Instance().OpenPopup(type, std::move(bag));
}

// Type, callback and message are always put in the bag, while the title and the two button texts
// go in when they aren't empty.
void PopupOpeners::ShowMessageBox(E_MESSAGEBOX_TYPE type, const OnCloseMessageBox& callback, const QString& message,
                                  const QString& title, const QString& confirmText, const QString& cancelText) {
    JQVariant bag{{"Type", type}, {"callback", callback}, {"message", message}};
    // The pairs hold pointers to the parameters, which outlive the loop, so no text is copied to
    // build the list. An empty text leaves its key out instead of storing an empty string: with
    // the title "Notice" and no button texts, the bag gets Title but neither ConfirmButtonText nor
    // CancelButtonText.
    for (const auto& [key, text] : {std::pair{"Title", &title}, std::pair{"ConfirmButtonText", &confirmText},
                                    std::pair{"CancelButtonText", &cancelText}})
        if (!text->isEmpty())
            bag.AppendString(key, *text);
    Open(PopupType::MessageBox, "popup_instantiate_topmost_MesssageBox", std::move(bag));
}

// Uses the message box's type and template, but builds its own bag because ShowMessageBox has no
// parameter for CopyText. No callback is stored, so code that reads a message box bag must allow
// for its absence.
void PopupOpeners::ShowPageNotOpenedBox(const QString& address) {
    JQVariant bag{{"Type", E_MESSAGEBOX_TYPE::OK}, {"message", Terms::Get("web_not_opened")}};
    bag.AppendString("Title", Terms::Get("web_not_opened_title"));
    bag.AppendString("CopyText", address);
    Open(PopupType::MessageBox, "popup_instantiate_topmost_MesssageBox", std::move(bag));
}

void PopupOpeners::ShowReconnectPopup(ReconnectPopupType type) {
    // A closing popup is still registered, so this shows the same one again, with the new type.
    PopupManager::Instance().ClosePopup(PopupType::Reconnect);
    // Has to follow the close above; in the reverse order the popup just shown would be closed
    // again.
    Open(PopupType::Reconnect, "popup_instantiate_layer_Reconnect", {{"Type", type}});
}

// The size picks the template, and both sizes share the type Guide, so closing by type works for
// either.
void PopupOpeners::ShowGuidePopup(GuidePopupType type, const QString& title, const QString& body) {
    JQVariant bag{{"Title", title}, {"Body", body}};
    // Both cases return, so the code after the switch is reached just by a value outside Large and
    // Small. With no default, a compiler that warns about unhandled enumerators can point here
    // when one is added.
    switch (type) {
    case GuidePopupType::Large: return Open(PopupType::Guide, "Club/popup_instantiate_layer_Club_Guide_Long", bag);
    case GuidePopupType::Small: return Open(PopupType::Guide, "Club/popup_instantiate_layer_Club_Guide_Small", bag);
    }
    // No template: the manager logs that the bag names none.
    PopupManager::Instance().OpenPopup(PopupType::Guide, std::move(bag));
}

// The text is delivered through the callback in the bag, not as a return value: this method
// returns without waiting for input.
void PopupOpeners::ShowInputPopup(const QString& title, const QString& placeholder, const QString& buttonText,
                                  const OnTextChosen& callback) {
    Open(PopupType::Input, "popup_instantiate_layer_Input",
         {{"title", title}, {"placeholder", placeholder}, {"buttonText", buttonText}, {"callback", callback}});
}

// A fuller form of ShowInputPopup with a description, a starting text and a condition.
// enableCondition and conditionParam are passed on as a pair and not evaluated here, so the caller
// must give a parameter that suits the condition.
void PopupOpeners::ShowInputDescriptionPopup(const QString& title, const QString& description, const QString& inputText,
                                             const QString& placeholder, const QString& buttonText,
                                             const OnTextChosen& callback, InputContentType contentType,
                                             InputEnableCondition enableCondition, int32_t conditionParam) {
    Open(PopupType::InputDescription, "popup_instantiate_layer_InputDescription",
         {{"title", title},
          {"description", description},
          {"inputText", inputText},
          {"placeholder", placeholder},
          {"buttonText", buttonText},
          {"callback", callback},
          {"contentType", contentType},
          {"EnableCondition", enableCondition},
          {"ConditionParam", conditionParam}});
}

void PopupOpeners::ShowForgotPasswordPopup() {
    Open(PopupType::ForgotPassword, "popup_instantiate_fullscreen_ForgotPassword");
}

void PopupOpeners::ShowSignUpPopup() {
    Open(PopupType::SignUp, "popup_instantiate_fullscreen_SignUp");
}

void PopupOpeners::ShowGameSettingPopup() {
    Open(PopupType::GameSetting, "popup_instantiate_layer_GameSetting");
}

// In-game settings have their own type and template, so closing GameSetting doesn't name this
// popup.
void PopupOpeners::ShowGameSettingInGamePopup() {
    Open(PopupType::GameSettingInGame, "popup_instantiate_layer_InGameGameSetting");
}

void PopupOpeners::ShowContactUsPopup(ContactUsCategory category, ContactUsPopupType type, const QString& nickname,
                                      int64_t userNumber) {
    Open(PopupType::ContactUs, "popup_instantiate_layer_ContactUs",
         {{"Category", category}, {"Type", type}, {"Nickname", nickname}, {"UserNumber", userNumber}});
}

void PopupOpeners::ShowEmailPopup(EmailPopupType type, const QString& email) {
    Open(PopupType::Email, "popup_instantiate_layer_Email", {{"Type", type}, {"Email", email}});
}

void PopupOpeners::ShowEmailVerificationPopup() {
    Open(PopupType::EmailVerification, "popup_instantiate_layer_EmailVerification");
}

void PopupOpeners::ShowBlockPopup(BlockPopupType type, int32_t days, const QString& releaseDate, bool showContactUs) {
    Open(PopupType::Block, "popup_instantiate_layer_Block_Popup",
         {{"Type", type}, {"Duraion", days}, {"ReleaseDate", releaseDate}, {"ShowContactUs", showContactUs}});
}

// The starting date is stored under TimeFrom here and under startTime in ShowTimeSelectPopup,
// though both take the same kind of callback. The message key is msg, not message.
void PopupOpeners::ShowCalendarPopup(const OnDateChosen& callback, const QDateTime& timeFrom, const QString& message) {
    Open(PopupType::Calendar, "popup_instantiate_layer_Calendar",
         {{"callback", callback}, {"TimeFrom", timeFrom}, {"msg", message}});
}

void PopupOpeners::ShowTimeSelectPopup(const OnDateChosen& callback, const QDateTime& startTime,
                                       TimeSelectPopupType type) {
    Open(PopupType::TimeSelect, "popup_instantiate_layer_TimeSelect",
         {{"callback", callback}, {"startTime", startTime}, {"type", type}});
}

// start and end are ready-made text, so any formatting or time zone conversion has to be done
// before the call.
void PopupOpeners::ShowMaintenancePopup(const QString& start, const QString& end, const QString& message) {
    Open(PopupType::Maintenance, "popup_instantiate_layer_Maintenance",
         {{"start", start}, {"end", end}, {"msg", message}});
}

void PopupOpeners::ShowForceUpdatePopup(int32_t type) {
    Open(PopupType::ForceUpdate, "popup_instantiate_layer_update", {{"Type", type}});
}

// The message goes in under message, while the maintenance and calendar popups use msg.
void PopupOpeners::ShowSystemMessage(const QString& message, float playTime) {
    Open(PopupType::SystemMessage, "popup_instantiate_layer_SystemPopup",
         {{"message", message}, {"PlayTime", playTime}});
}

// The same tutorialType and clubPage decide whether the tour is due and go into the bag, so the
// tour that was tested is the one requested. Callers may call this freely, as it returns without a
// popup when no tour is due.
void PopupOpeners::ShowTutorialPopup(TutorialType tutorialType, int32_t clubPage) {
    // Most calls find the tour seen, or the player not new.
    if (!IsTourDue(tutorialType, clubPage))
        return;
    Open(PopupType::TutorialPopup, "Tutorial/popup_instantiate_fullscreen_Tutorial",
         {{"tutorialType", tutorialType}, {"clubPage", clubPage}});
}
