#include "engine/services/KeyStore.h"

#include "engine/services/Desktop.h"
#include "engine/services/Paths.h"

#include <qt6keychain/keychain.h>

namespace {

// A password belongs with its data folder's user id. Shared, it would be sent to another installation's servers.
QString Service() {
    return "Veltrane " + Paths::Data();
}

using Secret = std::optional<QString>;

// QtKeychain runs its jobs one after the other, and each deletes itself.
class SystemKeyStore final : public KeyStore {
public:
    Pending<Secret> Read(const QString& key) override {
        if (!Desktop::IsPresent())
            return Pending<Secret>::Ready(std::nullopt);
        Promise<Secret> promise;
        const Pending<Secret> pending = promise.Start();
        auto* job = new QKeychain::ReadPasswordJob(Service());
        QObject::connect(job, &QKeychain::Job::finished, job, [job, promise] {
            promise.Complete(job->error() == QKeychain::NoError ? Secret(job->textData()) : std::nullopt);
        });
        Start(job, key, true);
        return pending;
    }

    void Write(const QString& key, const QString& secret) override {
        if (!Desktop::IsPresent())
            return;
        auto* job = new QKeychain::WritePasswordJob(Service());
        job->setTextData(secret);
        Start(job, key, true);
    }

    void Delete(const QString& key) override {
        if (Desktop::IsPresent())
            Start(new QKeychain::DeletePasswordJob(Service()), key, false);
    }

private:
    // A missing key ring is said once a run, and only by a read or a write: a delete that cannot reach one has lost
    // nothing.
    static void Start(QKeychain::Job* job, const QString& key, bool report) {
        QObject::connect(job, &QKeychain::Job::finished, job, [job, report] {
            static bool reported = false;
            if (report && !reported && job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
                reported = true;
                qInfo("The key ring is not available: %s", qUtf8Printable(job->errorString()));
            }
        });
        job->setKey(key);
        job->setInsecureFallback(false);
        job->start();
    }
};

std::unique_ptr<KeyStore> current;

} // namespace

KeyStore& KeyStore::Instance() {
    if (!current)
        current = std::make_unique<SystemKeyStore>();
    return *current;
}

void KeyStore::Replace(std::unique_ptr<KeyStore> store) {
    current = std::move(store);
}

Pending<Secret> MemoryKeyStore::Read(const QString& key) {
    return Pending<Secret>::Ready(secrets.contains(key) ? Secret(secrets[key]) : std::nullopt);
}
