/*
 * Turns login, game, web and SDK result codes into a text and puts it into an OK box. Both forms
 * of ShowError go through ShowOrLog, which sorts a code into success, logged or shown, and take
 * the text from GetErrorText. That hands the tables of its own enum to TextOf, which picks the
 * term. Web and SDK failures skip the sorting and go straight to ShowBox. The tables are constant,
 * so the calls need no order.
 */
#include "framework/ErrorMessages.h"

#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include <algorithm>
#include <span>

namespace {

using Login = _e_lcs_err_t;
using Game = _e_gcs_err_t;

// Codes whose term is named neither after their enumerator nor after their number.
struct FixedTerm {
    int32_t code;
    const char* term;
};

// TextOf searches this table first, so an entry here wins over the number list and over a term
// with the enumerator's name. Codes may share a term, as -2022 and -2021 do.
constexpr FixedTerm kLoginTerms[] = {
    {-8067, "dataexport_result_error_pop"},
    {-8044, "union_create_join_notice_crireria"},
    {-8043, "union_create_join_notice_persons"},
    {-8042, "union_create_error_notice"},
    {-5607, "signup_error_trackingcode"},
    {-5602, "prfile_error1"},
    {-2114, "forgot_passowrd_error_email"},
    {-2113, "forgot_passowrd_error_id"},
    {-2026, "-5026"},
    {-2025, "-5025"},
    {-2024, "-5024"},
    {-2023, "union_menu_permission_error_table"},
    {-2022, "union_create_join_notice_open"},
    {-2021, "union_create_join_notice_open"},
};

constexpr FixedTerm kGameTerms[] = {
    {-1137, "sitout_time_expired"},
    {-1135, "table_error_takeseat"},
    {-1121, "clubgame_ingame_ip"},
};

// 200000 plus the hosted back end's error number. Every other one is shown as the back end gave it: the error's name,
// the number and the back end's own message, a line each.
constexpr FixedTerm kSdkTerms[] = {
    {201000, "signup_error_email"},
    {201001, "forgot_passowrd_error_id"},
    {201003, "signup_error_password_confrim"},
};

// Codes that go by their number even when a downloaded language file has a term with their enumerator's name.
constexpr int32_t kLoginByNumber[] = {-8064, -8063, -8062, -8061, -8060, -8059, -8058, -8057, -8056, -8050,
                                      -8046, -8045, -8035, -8034, -8028, -8024, -8017, -8016, -8015, -8014,
                                      -8006, -8005, -8004, -8003, -8002, -8001, -7066, -7023, -7020, -7005,
                                      -7003, -7002, -5613, -5612, -5611, -5610, -5609, -5608, -5505};
// Login and game codes are looked up apart, so a number such as -7002 may stand in both lists.
constexpr int32_t kGameByNumber[] = {-7039, -7038, -7002, -1123};

// Requests that merely lost a race with the server: nothing that the player could act on.
constexpr Login kLoginOnlyLogged[] = {Login::already_async_requeting, Login::view_no_key};
// ShowError returns false for these as it does for success, so a caller that stops only on true
// carries on.
constexpr Game kGameOnlyLogged[] = {
    Game::common_invalid_request, Game::not_your_turn,         Game::invalid_seat_state, Game::not_sitdown,
    Game::seat_state_check_fail,  Game::not_match_table_state, Game::mismatch_stage_no,  Game::already_sitout};

// Only fills in the number in the text for device_creation_account_over.
constexpr int kAccountsPerDevice = 3;

template <class Codes, class Code>
bool Contains(const Codes& codes, Code code) {
    return std::ranges::find(codes, code) != std::ranges::end(codes);
}

const char* FindTerm(std::span<const FixedTerm> terms, int32_t code) {
    const auto found = std::ranges::find(terms, code, &FixedTerm::code);
    return found == terms.end() ? nullptr : found->term;
}

// The first match wins: fixed term, listed number, enumerator's name, any number that has a term,
// then the default text. Login code -8067 ends at the first step and -8064 at the second, with the
// term "-8064". Only the later steps ask Terms::Has, so a code in either table relies on its term
// being there.
QString TextOf(int32_t code, const QString& name, std::span<const FixedTerm> fixed, std::span<const int32_t> byNumber) {
    const QString number = QString::number(code);
    if (const char* term = FindTerm(fixed, code))
        return Terms::Get(term);
    if (Contains(byNumber, code))
        return Terms::Get(number);
    // Formatted, because "redis_error" is both an enumerator and the web API's term, which takes the code.
    if (Terms::Has(name))
        return Terms::Format(name, code);
    return Terms::Has(number) ? Terms::Get(number) : GlobalFunction::GetErrorString(code);
}

// The constant true lets callers return this call directly as their "a box was shown".
bool ShowBox(const QString& message, const OnCloseMessageBox& onClose = nullptr) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, onClose, message);
    return true;
}

// `onClose` is dropped unless a box is shown, so a caller must not count on it after a false.
template <class Code>
bool ShowOrLog(Code code, bool isOnlyLogged, const char* prefix, const QString& caller,
               const OnCloseMessageBox& onClose = nullptr) {
    if (IsSuccess(code))
        return false;
    if (!isOnlyLogged)
        return ShowBox(GlobalFunction::GetErrorText(code), onClose);
    JQDebug::Log(prefix, "[{0}] / [{1}]", caller, ErrorName(code));
    return false;
}

} // namespace

namespace GlobalFunction {

bool ShowError(_e_lcs_err_t code, const QString& caller) {
    return ShowOrLog(code, Contains(kLoginOnlyLogged, code), "ShowError LS", caller);
}

// Repeats the tests of ShowOrLog without its effects. A change to what is shown has to be made in
// both.
bool IsShownError(_e_lcs_err_t code) {
    return !IsSuccess(code) && !Contains(kLoginOnlyLogged, code);
}

bool ShowError(_e_gcs_err_t code, const QString& caller, const OnCloseMessageBox& onClose) {
    return ShowOrLog(code, Contains(kGameOnlyLogged, code), "ShowError GS", caller, onClose);
}

// Logs first because ShowOrLog writes no line for a code that it shows. A code that is only logged
// therefore gets two lines.
bool LogAndShowError(_e_lcs_err_t code, const QString& caller) {
    JQDebug::Log(caller, "error : {0}", ErrorName(code));
    return ShowError(code, caller);
}

// Zero is not filtered out here: it would open a box as well.
bool ShowErrorWebAPI(int32_t code) {
    return ShowBox(Terms::Format("redis_error", code));
}

bool ShowErrorSarveth(const QString& errorName, int32_t detailCode, const QString& message) {
    // Logged before the lookup, since a box with a term of its own no longer shows these details.
    JQDebug::Log("ShowErrorSarveth", "{0} / {1} / {2}", errorName, detailCode, message);
    if (const char* term = FindTerm(kSdkTerms, detailCode))
        return ShowBox(Terms::Get(term));
    return ShowBox(Format("{0}\n{1}\n{2}\n", errorName, detailCode, message));
}

QString GetErrorString(int32_t code) {
    return Terms::Format("error_message_default", code);
}

QString GetErrorText(_e_lcs_err_t code) {
    // Handled ahead of TextOf, which would format the code into the text where this term takes the
    // number of accounts.
    if (code == Login::device_creation_account_over)
        return Terms::Format("signup_confirmation_error", kAccountsPerDevice);
    return TextOf(static_cast<int32_t>(code), ErrorName(code), kLoginTerms, kLoginByNumber);
}

QString GetErrorText(_e_gcs_err_t code) {
    return TextOf(static_cast<int32_t>(code), ErrorName(code), kGameTerms, kGameByNumber);
}

} // namespace GlobalFunction
