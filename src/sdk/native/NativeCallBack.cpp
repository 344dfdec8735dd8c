/*
 * Reads the plug-in's messages and finds the callbacks they are meant for. AddReturnMessage hands
 * out a number, a message brings it back as "callBackNum", and GetReturnMessage turns it into the
 * callback again.
 */
#include "sdk/native/NativeCallBack.h"

#include "framework/JQDebug.h"
#include "sdk/Services.h"

#include <QJsonDocument>

namespace sarveth {

SarvethNativeCallBack::SarvethNativeCallBack(const QString& message)
    : MsgDictionary(QJsonDocument::fromJson(message.toUtf8()).object()) {}

int32_t SarvethNativeCallBack::GetInt(const QString& key) const {
    if (!MsgDictionary.contains(key))
        JQDebug::Log(kLog, "Not Get Int :: {0}", key);
    // The detour through QVariant lets a text such as "12" read as 12, where QJsonValue's own
    // toInt would give 0.
    return MsgDictionary[key].toVariant().toInt();
}

QString SarvethNativeCallBack::GetString(const QString& key) const {
    if (!MsgDictionary.contains(key))
        JQDebug::Log(kLog, "Not Get String :: {0}", key);
    return MsgDictionary[key].toVariant().toString();
}

namespace SarvethNativeCallBackManager {
namespace {

QList<OnReturnMessage> callbacks; // at their number less one

} // namespace

int32_t AddReturnMessage(OnReturnMessage callback) {
    if (!callback)
        return 0;
    // Entries are only ever appended, so a number stays valid: the first callback sits at index 0
    // and gets number 1.
    callbacks << std::move(callback);
    return static_cast<int32_t>(callbacks.size());
}

OnReturnMessage GetReturnMessage(int32_t number) {
    // Number 0 looks up index -1, for which value() returns an empty callback instead of failing.
    return callbacks.value(qsizetype{number} - 1);
}

} // namespace SarvethNativeCallBackManager
} // namespace sarveth
