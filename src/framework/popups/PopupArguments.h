#pragma once

// The enumerations and callbacks that pass from an opener to its popup. They live apart from the popups, so that a
// caller needs none of their headers; a popup may alias its own (`using Type = EmailPopupType;`).

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

enum class E_MESSAGEBOX_TYPE { Unknown, OK, YESNO, CONFIRMCANCEL, CONFIRM, MAX };
// Only the OK box answers Ok. Confirm answers Yes; cancel and the cross answer No; the back key and code, Unknown.
enum class E_BUTTON_TYPE { Unknown = -1, Ok, Yes, No, MAX };

using OnCloseMessageBox = std::function<void(E_BUTTON_TYPE)>;
using OnTextChosen = std::function<void(const QString&)>;
using OnDateChosen = std::function<void(const QDateTime&)>;
using OnPopupDone = std::function<void()>;

// The numbers are those of InputField::Content.
enum class InputContentType {
    Standard = 0,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    EmailAddress = 6,
    Password = 7
};
enum class InputEnableCondition { None = 0, Length = 1, EmailFormat = 2, SpecialCharacter = 4 };
constexpr InputEnableCondition operator|(InputEnableCondition a, InputEnableCondition b) {
    return static_cast<InputEnableCondition>(static_cast<int>(a) | static_cast<int>(b));
}

enum class BlockPopupType { Account, Club };
enum class ChangeFlagPopupType { Profile, Club };
enum class ContactUsCategory { Billing, Connectivity, Game, Feedback, Other };
enum class ContactUsPopupType { Login = 1, Shop, IngameProfile, GameSetting };
enum class EmailPopupType { VerificationSuccess, LinkedState, UnlinkedAndChange };
enum class GuidePopupType { Large, Small };
enum class LobbyShopTab { DIAMOND, GOLD, REWARD };
enum class ReconnectPopupType { GetWebConfig, Reconnecting, Success, Fail };
enum class TimeSelectPopupType { None, SetTournamentStartTime, EditTournamentStartTime };
enum class TournamentInformationPanel { Unknown = -1, Info, Blind, Entries, Tables, Prize, MAX };
enum class TutorialType { Tutorial, Club, ClubDetail };

enum class ClubChipTransfer { SendOut, ClaimBack };
enum class ClubDataExportType { ClubData, ClubRakeback, UnionData };
enum class ClubGameCreateType { UnionAll, ClubOnly };
enum class ClubMemberType : uint8_t { None, Master, Manager, Agent, Member };
enum class ClubRecordTitle { RakebackRecord, TradeRecord };
enum class RakebackType { None = -1, Club, Member, Agent };
enum class UnionAction { Join, Create };
enum class UnionMembersPopupType { Members, Applicants };
