#pragma once

#include "sdk/Result.h"

#include <QJsonObject>

namespace sarveth {

// A message of the plug-in: a JSON object with "callBackNum", "WebViewState" and "WebLocation", all texts.
class SarvethNativeCallBack {
public:
    explicit SarvethNativeCallBack(const QString& message);

    // A missing key is logged, and reads as 0 or empty. A text that is no number reads as 0 too.
    int32_t GetInt(const QString& key) const;
    QString GetString(const QString& key) const;
    int32_t GetCallBackNum() const { return GetInt("callBackNum"); }

private:
    QJsonObject MsgDictionary;
};

// The callbacks that wait for the plug-in's messages, by the number that a message carries. They stay for the run.
namespace SarvethNativeCallBackManager {

using OnReturnMessage = Callback<SarvethNativeCallBack>;

// Numbers start at 1; an empty callback gets 0.
int32_t AddReturnMessage(OnReturnMessage callback);
// Empty for a number that was never handed out.
OnReturnMessage GetReturnMessage(int32_t number);

} // namespace SarvethNativeCallBackManager
} // namespace sarveth
