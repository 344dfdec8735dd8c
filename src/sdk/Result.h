#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The platform SDK. Its operations answer through a callback, which may be empty, with one Result. They belong to the
// SDK and outlive their caller, so a behaviour wraps its callback in Guarded.
namespace sarveth {

struct Result {
    // A detail code is the base of the party that answered, plus that party's own number.
    static constexpr int32_t Error_Sarveth = 100000;
    static constexpr int32_t Error_PlayFab = 200000; // the hosted back end
    static constexpr int32_t Error_Google = 300000;
    static constexpr int32_t Error_FaceBook = 400000;
    static constexpr int32_t Error_Push = 500000;
    static constexpr int32_t Error_IAP = 600000;
    static constexpr int32_t Error_Log = 700000;
    static constexpr int32_t Error_WebView = 800000;

    enum class ErrorCode : int32_t {
        Unknown = -1,
        Success = 0,
        Fail = 1,
        ParametersCanNotBeZero = 2,
        LoginBeforeCallThisFunction = 1001,
        AlreadyLinkedPlatform = 1002,
        AuthClassLoaderNotFindTargetClass = 1003,
        RegistPushFirst = 1004,
        ThisAPINotSupportOnEditor = 1005,
        NotFoundNativeLibrary = 1006,
        LinkFail = 1007,
        UnlinkFail = 1008,
        LogFail = 1009,
        CanNotGetAPushToken = 1010,
        LoginUserCancelled = 1011,
        AuthError = 1271,
        SendRecoveryEmailError = 1272,
        AddContactEmailError = 1273,
        NoContactEmailAttached = 1274,
        NotSetPCWebViewObject = 3000,
        IAPNotInitialized = 4000,
        IAPGetTokenFailed = 4001,
        IAPCanNotGetWebPurcahseData = 4002,
        IAPConsumeFail = 4003,
        IAPCanNotGetProduct = 4004,
        IAPPurchaseFail = 4005,
        IOSGameCenterLoginFailed = 5000,
        GoogleLoginFailed = 5001,
    };

    Result() = default;
    Result(ErrorCode code, int32_t detailCode, QString message)
        : Code(code), DetailCode(detailCode), Message(std::move(message)) {}

    static Result Success(QString message) { return {ErrorCode::Success, Error_Sarveth, std::move(message)}; }
    static constexpr int32_t Detail(ErrorCode code, int32_t base = Error_Sarveth) {
        return base + static_cast<int32_t>(code);
    }

    bool IsSuccess() const { return Code == ErrorCode::Success; }
    // As the error boxes show it: "LoginUserCancelled".
    QString CodeName() const;
    QString ToString() const;

    ErrorCode Code = ErrorCode::Success;
    int32_t DetailCode = 0;
    QString Message;
};

using ErrorCode = Result::ErrorCode;

template <class Record>
using Callback = std::function<void(const Record&)>;

// Hands a result to the callback, if there is one. A plain Result stands for a record with nothing else filled in.
template <class Record, class Given = Result>
void Report(const Callback<Record>& callback, const Given& result) {
    if (!callback)
        return;
    Record record;
    static_cast<Given&>(record) = result;
    callback(record);
}

} // namespace sarveth
