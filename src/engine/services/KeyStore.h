#pragma once

#include "engine/Pending.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Secrets that outlast a run, kept by the system's key ring. Where there is none, nothing is kept: a secret never
// goes to a plain file. Each data folder has its own. Operations take effect in the order of their calls.
class KeyStore {
public:
    static KeyStore& Instance();
    // Null restores the system's.
    static void Replace(std::unique_ptr<KeyStore> store);

    virtual ~KeyStore() = default;
    // Nothing when the key is unknown or the store cannot be reached.
    virtual Pending<std::optional<QString>> Read(const QString& key) = 0;
    virtual void Write(const QString& key, const QString& secret) = 0;
    virtual void Delete(const QString& key) = 0;
};

// For tests.
class MemoryKeyStore final : public KeyStore {
public:
    Pending<std::optional<QString>> Read(const QString& key) override;
    void Write(const QString& key, const QString& secret) override { secrets.insert(key, secret); }
    void Delete(const QString& key) override { secrets.remove(key); }

    QHash<QString, QString> secrets;
};
