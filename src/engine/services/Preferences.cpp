#include "engine/services/Preferences.h"

#include "engine/services/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Store {
    QString path = Paths::Data("preferences.json");
    QJsonObject values;
    bool dirty = false;
};

Store Read() {
    Store store;
    const auto content = Paths::ReadFile(store.path);
    if (!content)
        return store;
    const QJsonDocument document = QJsonDocument::fromJson(*content);
    store.values = document.object();
    if (!document.isObject()) {
        const QString aside = store.path + ".corrupt";
        QFile::remove(aside);
        QFile::rename(store.path, aside);
        qInfo("The preferences could not be read and were moved to %s", qUtf8Printable(aside));
    }
    return store;
}

Store& TheStore() {
    static Store store = [] {
        qAddPostRoutine(Preferences::Save);
        return Read();
    }();
    return store;
}

QJsonValue Get(const QString& key) {
    return TheStore().values.value(key);
}

// One write serves all the changes of a turn.
void SaveSoon() {
    if (!std::exchange(TheStore().dirty, true) && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), Preferences::Save, Qt::QueuedConnection);
}

void Set(const QString& key, const QJsonValue& value) {
    if (Get(key) == value)
        return;
    TheStore().values.insert(key, value);
    SaveSoon();
}

} // namespace

bool Preferences::HasKey(const QString& key) {
    return TheStore().values.contains(key);
}

int Preferences::GetInt(const QString& key, int fallback) {
    return Get(key).toInt(fallback);
}

double Preferences::GetFloat(const QString& key, double fallback) {
    return Get(key).toDouble(fallback);
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return Get(key).toString(fallback);
}

void Preferences::SetInt(const QString& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const QString& key, double value) {
    Set(key, value);
}

void Preferences::SetString(const QString& key, const QString& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const QString& key) {
    Set(key, QJsonValue::Undefined);
}

void Preferences::DeleteAll() {
    TheStore().values = {};
    SaveSoon();
}

void Preferences::Save() {
    Store& store = TheStore();
    if (std::exchange(store.dirty, false) && !Paths::WriteFile(store.path, QJsonDocument(store.values).toJson()))
        qWarning("Cannot write %s", qUtf8Printable(store.path));
}

void Preferences::Reload() {
    Save();
    TheStore() = Read();
}
