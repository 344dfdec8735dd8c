#include "engine/services/Settings.h"

#include "engine/services/Address.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

namespace Settings {
namespace {

constexpr auto defaultBase = "http://127.0.0.1:47600";

#if defined(Q_OS_ANDROID)
constexpr auto defaultSystem = "android";
#elif defined(Q_OS_IOS)
constexpr auto defaultSystem = "ios";
#else
constexpr auto defaultSystem = "windows";
#endif

// Hands out the values of a settings object by dotted name and keeps the first fault. A name that nobody asks for is
// a fault too, so that a misspelt setting is not silently ignored.
class Reader {
public:
    explicit Reader(const QJsonObject& json) { Flatten(json, {}); }

    QString Text(const QString& name, const QString& fallback = {}) {
        return Take(name, QJsonValue::String, "must be a text").toString(fallback);
    }

    bool Flag(const QString& name) { return Take(name, QJsonValue::Bool, "must be true or false").toBool(); }

    QString Url(const QString& name, const QString& fallback) {
        QString text = Text(name, fallback);
        if (!Address::IsSecureOrLoopback(QUrl(text, QUrl::StrictMode)))
            Fail(name, "must be an https address (plain http is accepted only for loopback)");
        while (text.endsWith('/'))
            text.chop(1);
        return text;
    }

    QString Folder(const QString& name, const QString& fallback) { return Url(name, fallback) + '/'; }

    QStringList Texts(const QString& name, const QStringList& fallback = {}) {
        constexpr auto fault = "must be a list of texts";
        const QJsonValue list = Take(name, QJsonValue::Array, fault);
        QStringList texts;
        for (const QJsonValue item : list.toArray()) {
            if (!item.isString())
                Fail(name, fault);
            texts.append(item.toString());
        }
        return list.isArray() ? texts : fallback;
    }

    std::optional<uint32_t> Word(const QString& name) {
        const QJsonValue value = Take(name, QJsonValue::Double, "must be a number");
        return value.isDouble() ? std::optional(ToWord(name, value)) : std::nullopt;
    }

    std::optional<std::array<uint32_t, 4>> FourWords(const QString& name) {
        constexpr auto fault = "must be a list of four numbers";
        const QJsonValue list = Take(name, QJsonValue::Array, fault);
        if (!list.isArray())
            return std::nullopt;
        if (list.toArray().size() != 4)
            Fail(name, fault);
        return std::array{ToWord(name, list[0]), ToWord(name, list[1]), ToWord(name, list[2]), ToWord(name, list[3])};
    }

    void Fail(const QString& name, const char* fault) {
        if (!_fault)
            _fault = QString("\"%1\" %2").arg(name, fault);
    }

    std::optional<QString> Finish() {
        if (!_unread.isEmpty())
            Fail(_unread.firstKey(), "is not a setting");
        return _fault;
    }

private:
    void Flatten(const QJsonObject& json, const QString& prefix) {
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            if (entry->isObject())
                Flatten(entry->toObject(), prefix + entry.key() + '.');
            else
                _unread.insert(prefix + entry.key(), *entry);
        }
    }

    QJsonValue Take(const QString& name, QJsonValue::Type type, const char* fault) {
        if (_unread.contains(name) && _unread[name].type() != type)
            Fail(name, fault);
        return _unread.take(name);
    }

    uint32_t ToWord(const QString& name, const QJsonValue& value) {
        const qint64 number = value.toInteger(-1);
        if (number < 0 || number > UINT32_MAX)
            Fail(name, "takes whole numbers from 0 to 4294967295");
        return static_cast<uint32_t>(number);
    }

    QMap<QString, QJsonValue> _unread;
    std::optional<QString> _fault;
};

System ReadSystem(Reader& in) {
    const qsizetype index = QStringList{"windows", "android", "ios"}.indexOf(in.Text("system", defaultSystem));
    if (index < 0)
        in.Fail("system", "must be \"windows\", \"android\" or \"ios\"");
    return static_cast<System>(std::max<qsizetype>(index, 0));
}

Zone ReadZone(Reader& in, const QString& base, const QString& zone) {
    const QString name = "zones." + zone;
    return {in.Url(name + ".webApi", base + "/api/" + zone), in.Text(name + ".titleId"), in.Text(name + ".secretKey")};
}

ContentServer ReadContentServer(Reader& in, const QString& base, const QString& name) {
    const QString root = in.Folder(name + ".root", base + '/' + name);
    const auto folder = [&](const char* setting, const char* path) { return in.Folder(name + setting, root + path); };
    return {root + "test.txt",
            folder(".config", "config"),
            folder(".userImages", "user"),
            folder(".clubImages", "club"),
            folder(".bannerImages", "banner"),
            folder(".liveEventImages", "liveevent"),
            folder(".languageFiles", "localize")};
}

Values Read(Reader& in) {
    Values out;
    const QString base = out.base = in.Url("base", defaultBase);
    out.system = ReadSystem(in);
    out.developer = in.Flag("developer");
    out.fakeTable = in.Flag("fakeTable");
    out.desktop = in.Flag("desktop");
    if (const auto port = in.Word("relayPort"); port && (*port == 0 || *port > UINT16_MAX))
        in.Fail("relayPort", "takes port numbers from 1 to 65535");
    else if (port)
        out.relayPort = static_cast<uint16_t>(*port);

    const std::array zoneNames{"dev", "dev2", "test1", "test2", "qa", "check", "real"};
    for (size_t zone = 0; zone < zoneNames.size(); ++zone)
        out.zones[zone] = ReadZone(in, base, zoneNames[zone]);
    out.contentServers = {ReadContentServer(in, base, "cdn1"), ReadContentServer(in, base, "cdn2")};
    out.imageHost = in.Url("imageHost", base + "/images");
    out.assetServer = in.Url("assets.server", base + "/cdn1");
    out.assetAccount = in.Text("assets.account");
    out.assetPassword = in.Text("assets.password");
    out.developerLoginServers = in.Texts("developerLoginServers", QStringList(4, QUrl(base).host()));
    out.scrambler = {in.FourWords("scrambler.adders"), in.FourWords("scrambler.multipliers"), in.Word("scrambler.seed"),
                     in.Word("scrambler.taps")};

    out.backend = in.Url("backend", base + "/backend");
    out.publicIpLookup = in.Url("publicIpLookup", base + "/ip");
    out.geolocation = in.Url("geolocation", base + "/geo/check");
    out.logServiceQa = in.Folder("logService.qa", base + "/log/qa");
    out.logServiceReal = in.Folder("logService.real", base + "/log/real");
    out.logProject = in.Text("logService.project", "veltrane");
    out.payStationQa = in.Url("payStation.qa", base + "/pay/qa");
    out.payStationReal = in.Url("payStation.real", base + "/pay/real");
    out.appStore = in.Url("appStore", base + "/store");

    out.webSite = in.Url("pages.site", base + "/site");
    out.eventSite = in.Url("pages.events", out.webSite + "/Events");
    out.termsPage = in.Url("pages.terms", out.webSite + "/TermsOfService");
    out.storePage = in.Url("pages.store", out.webSite + "/");
    out.noticePage = in.Url("pages.notice", out.webSite + "/Notice");
    out.couponPage = in.Url("pages.coupon", out.webSite + "/Coupon");
    out.identityPage = in.Url("pages.identity", out.webSite + "/Identity");
    out.browseList = in.Texts("pages.browseList");

    out.geolocationKey = in.Text("keys.geolocation");
    out.crashReporterKey = in.Text("keys.crashReporter");
    out.attributionKey = in.Text("keys.attribution");
    out.storePackage = in.Text("keys.storePackage");
    out.socialAppId = in.Text("keys.socialAppId");
    out.iosGoogleClientId = in.Text("keys.iosGoogleClientId");
    out.verificationMail = {in.Text("verificationMail.dev"), in.Text("verificationMail.qa"),
                            in.Text("verificationMail.real")};
    return out;
}

Values& Current() {
    static Values values = [] {
        Reader nothing({});
        return Read(nothing);
    }();
    return values;
}

std::optional<QString> LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray content = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        return QString("line %1: %2").arg(content.left(error.offset).count('\n') + 1).arg(error.errorString());
    if (!document.isObject())
        return "must hold a JSON object";
    return Load(document.object());
}

} // namespace

const Values& Get() {
    return Current();
}

std::optional<QString> Load() {
    const QString path = qEnvironmentVariable("VELTRANE_SETTINGS");
    if (path.isEmpty())
        return Load(QJsonObject());
    if (const auto fault = LoadFile(path))
        return path + ": " + *fault;
    return std::nullopt;
}

std::optional<QString> Load(const QJsonObject& json) {
    Reader reader(json);
    Values values = Read(reader);
    const auto fault = reader.Finish();
    if (!fault)
        Current() = std::move(values);
    return fault;
}

} // namespace Settings
