#pragma once

#include "engine/Clock.h"
#include "framework/JQMonoSingleton.h"
#include "sdk/Result.h"

#include <QJsonObject>
#include <optional>
#include <vector>

namespace sarveth {

// Carries the event log's posts and the public-address lookup. It sets no time-out.
class SarvethHttp final : public JQMonoSingleton<SarvethHttp> {
public:
    // The callback gets the answer's text whatever its status, and empty text when none came. Posts made before the
    // first frame are held until then, and of those only the latest to each endpoint is sent.
    void MakeApiCall(const QString& endpoint, const QString& baseAddress, const QString& logId, const QString& detailId,
                     const QJsonObject& fields, Callback<QString> callback);
    // The callback gets the answer's text, or an error status in decimal.
    void Get(const QString& address, Callback<QString> callback);

private:
    struct Container {
        QString ApiEndpoint;
        QString FullUrl;
        QByteArray Payload;
        Callback<QString> callback;
    };

    void Update() override;
    double StepsDue() const override { return HttpCallQueue ? Clock::Time() : OnlyOnEvents; }
    void Post(const Container& container);

    std::optional<std::vector<Container>> HttpCallQueue{std::in_place};
};

} // namespace sarveth
