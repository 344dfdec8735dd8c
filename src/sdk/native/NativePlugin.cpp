#include "sdk/native/NativePlugin.h"

#include "sdk/native/SarvethGameObject.h"
#include "sdk/push/Push.h"

namespace sarveth {

// The game has no use for the push object's third message, "OnReceivePushForLog".
void NativePlugin::Send(const QString& objectName, const QString& method, const QString& text) {
    if (objectName == SarvethGameObject::Name && method == "Callback")
        SarvethGameObject::Instance().Callback(text);
    else if (objectName == SarvethPushObject::Name && method == "OnGetFCMToken")
        SarvethPushObject::OnGetFCMToken(text);
    else if (objectName == SarvethPushObject::Name && method == "OnIOSRegisterPush")
        SarvethPushObject::OnIOSRegisterPush(text);
}

} // namespace sarveth
