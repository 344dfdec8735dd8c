/*
 * Hands the listener a NoStore failure through Later instead of calling it inside Initialize.
 */
#include "sdk/iap/StoreFacility.h"

#include "sdk/Services.h"

namespace sarveth {

void StoreFacility::Initialize(const QStringList&, std::shared_ptr<StoreListener> listener) {
    Later([listener] { listener->OnInitializeFailed(StoreFailure::NoStore); });
}

} // namespace sarveth
