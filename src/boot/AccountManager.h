#pragma once

#include "framework/JQMonoSingleton.h"
#include "protocol/WireEnums.h"

#include <QString>
#include <cstdint>

enum class AccountType : int32_t { None, Guest, UserID, Facebook, Google, Email, WeChat };

// The signed-in player. Logging out clears nothing here: the next login overwrites the fields.
// The ticket and the session key are secrets and are never logged.
class AccountManager final : public JQMonoSingleton<AccountManager> {
public:
    using AccountType = ::AccountType;

    // The login type as the login server spells it.
    static QString GetAccounTypeString(AccountType type);

    QString GetCountryCode() const;
    void SetCountryCode(const QString& code) { _countryCode = code; }
    bool IsChangeImageName(const QString& name) const { return name != imageName; }

    // Gold is in hundredths. Currencies other than gold, jewels and tickets read as 0 and are not stored.
    int64_t GetCurrency(_e_currency type) const;
    void SetCurrency(_e_currency type, int64_t amount);
    // Ignored unless the sequence number is newer than the stored one, so a late message cannot undo a newer balance.
    void SetCurrency(_e_currency type, int64_t amount, int32_t sequence);
    void AddChangeCurrency(_e_currency type, int64_t delta);
    // Whether a balance of that kind has come from the server since the last reset.
    bool IsKnown(_e_currency type) const;
    void ResetSequence();

    // From the sign-in at the hosted back end.
    AccountType accountType = AccountType::None;
    QString playfabID;
    QString playfabCID; // the device id sent with the login
    QString userID;     // as typed, for a user-id account
    QString sessionTicket;
    QString email;
    bool isNewCreatedUserID = false;
    bool isCheckedLinkEmail = false;

    // From the login server.
    int64_t userNumber = 0;
    QString sessionKey;
    QString uid; // the id shown to the player
    QString userName;
    int32_t level = 0;
    QString nationalFlag;
    QString imageName;
    _e_client_label userLabel{};

private:
    struct Balance {
        _e_currency type;
        int64_t amount = 0;
        int32_t sequence = -1;
    };

    QString _countryCode;
    Balance _balances[3]{{_e_currency::gold}, {_e_currency::jewel}, {_e_currency::ticket}};
};
