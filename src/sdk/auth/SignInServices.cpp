/*
 * Completes requests through Later: initialising simply calls back, and a sign-in fails with a
 * text looked up when the answer is delivered.
 */
#include "sdk/auth/SignInServices.h"

#include "engine/services/Terms.h"
#include "sdk/Services.h"

namespace sarveth {
namespace {

QString NotAvailable() {
    return Terms::Get("sdk_sign_in_unavailable");
}

} // namespace

void SocialSignIn::Initialize(std::function<void()> done) {
    Later(std::move(done));
}

void SocialSignIn::SignIn(const QStringList&, std::function<void(const Answer&)> done) {
    // The leading false means not cancelled, so the caller sees a failure and not the player's
    // choice.
    Later([done] { done({false, NotAvailable(), NotAvailable()}); });
}

void GoogleSignIn::Authenticate(std::function<void(bool, const QString&)> done) {
    Later([done] { done(false, NotAvailable()); });
}

void IosGoogleSignIn::SignIn(std::function<void(const Answer&)> done) {
    Later([done] { done({Answer::Status::Faulted, {}, NotAvailable()}); });
}

} // namespace sarveth
