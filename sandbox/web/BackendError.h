// A refusal by the hosted back end. Its handlers throw one.
#pragma once

#include <QJsonObject>

namespace sandbox {

// Thrown by value. The copy shares the two text pointers, which is fine for string literals; a
// text built at run time would have to outlive the error.
struct BackendError {
    int number;
    const char* name;
    const char* message;

    QJsonObject ToJson() const {
        return {{"error", QJsonObject{{"number", number}, {"name", name}, {"message", message}}}};
    }
};

inline constexpr BackendError kInvalidParameters{1000, "InvalidParameters", "A field is missing or malformed."};
inline constexpr BackendError kAccountNotFound{1001, "AccountNotFound", "There is no such account."};
inline constexpr BackendError kWrongPassword{1003, "WrongPassword", "The user id or password is wrong."};
inline constexpr BackendError kInvalidEmail{1005, "InvalidEmail", "That is not an e-mail address."};
inline constexpr BackendError kEmailTaken{1006, "EmailTaken", "That e-mail address is already in use."};
inline constexpr BackendError kReceiptUsed{1022, "ReceiptUsed", "That receipt has already been used."};
inline constexpr BackendError kNotSignedIn{9001, "NotSignedIn", "The session ticket is missing or unknown."};
inline constexpr BackendError kUserIdTaken{9002, "UserIdTaken", "That user id is already in use."};
// Covers a provider's link that is taken as well as an account that already has a password when
// credentials are added.
inline constexpr BackendError kAlreadyLinked{9003, "AlreadyLinked", "That sign-in is already linked to an account."};
// Answers the removal of a link that the account does not have, and a cloud function that
// RunFunction does not know.
inline constexpr BackendError kNotFound{9004, "NotFound", "There is no such thing."};

} // namespace sandbox
