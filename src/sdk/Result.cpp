/*
 * Turns a Result into text. CodeName gives the name of the code, and ToString sets it in one line
 * with the detail code and the message.
 */
#include "sdk/Result.h"

#include "engine/services/Format.h"

namespace sarveth {

QString Result::CodeName() const {
// The macro makes the case and its text from one token, so the two cannot differ.
#define NAME(code)                                                                                                     \
    case ErrorCode::code: return #code
    switch (Code) {
        NAME(Unknown);
        NAME(Success);
        NAME(Fail);
        NAME(ParametersCanNotBeZero);
        NAME(LoginBeforeCallThisFunction);
        NAME(AlreadyLinkedPlatform);
        NAME(AuthClassLoaderNotFindTargetClass);
        NAME(RegistPushFirst);
        NAME(ThisAPINotSupportOnEditor);
        NAME(NotFoundNativeLibrary);
        NAME(LinkFail);
        NAME(UnlinkFail);
        NAME(LogFail);
        NAME(CanNotGetAPushToken);
        NAME(LoginUserCancelled);
        NAME(AuthError);
        NAME(SendRecoveryEmailError);
        NAME(AddContactEmailError);
        NAME(NoContactEmailAttached);
        NAME(NotSetPCWebViewObject);
        NAME(IAPNotInitialized);
        NAME(IAPGetTokenFailed);
        NAME(IAPCanNotGetWebPurcahseData);
        NAME(IAPConsumeFail);
        NAME(IAPCanNotGetProduct);
        NAME(IAPPurchaseFail);
        NAME(IOSGameCenterLoginFailed);
        NAME(GoogleLoginFailed);
    }
#undef NAME
    // A code without a line above ends here as its number: 42 becomes "42". A new enumerator
    // therefore needs its own NAME line to be shown by name.
    return QString::number(static_cast<int32_t>(Code));
}

QString Result::ToString() const {
    // Fail with detail code 201003 reads "sarveth Result :: Fail DetailCode :: 201003 Message :: "
    // and then the message.
    return Format("sarveth Result :: {0} DetailCode :: {1} Message :: {2}", CodeName(), DetailCode, Message);
}

} // namespace sarveth
