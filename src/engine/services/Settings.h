#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The addresses, keys and device facts of this installation; docs/settings.md is the reference. Read them with
// Settings::Get(), which gives the defaults until a Load. An address ends with "/" only where its comment says so.
namespace Settings {

enum class System { Windows, Android, Ios };

struct Zone {
    QString webApi;
    QString titleId;   // of the hosted back end
    QString secretKey; // development zones only
};

// All but the test file end with "/".
struct ContentServer {
    QString testFile;
    QString config;
    QString userImages;
    QString clubImages;
    QString bannerImages;
    QString liveEventImages;
    QString languageFiles;
};

// Start values of the link's key stream. One that is not set keeps the link's built-in value.
struct Scrambler {
    std::optional<std::array<uint32_t, 4>> adders;
    std::optional<std::array<uint32_t, 4>> multipliers;
    std::optional<uint32_t> seed;
    std::optional<uint32_t> taps;
};

// The hosted back end's ids of one mail, by group of zones.
struct MailTemplates {
    QString dev;
    QString qa;
    QString real;
};

struct Values {
    QString base;
    System system = System::Windows;
    bool developer = false;    // offers the zone panel and the debug tools
    bool fakeTable = false;    // with `developer`, starts at a table that needs no server
    bool desktop = false;      // the desktop edition: a lobby process, and a process and window for each table
    uint16_t relayPort = 8888; // where the desktop lobby process listens for its table processes

    std::array<Zone, 7> zones; // dev, dev2, test1, test2, qa, check, real
    std::array<ContentServer, 2> contentServers;
    QString imageHost; // holds the image folders of every zone but the real one
    QString assetServer;
    QString assetAccount;
    QString assetPassword;
    QStringList developerLoginServers;
    Scrambler scrambler;

    QString backend; // a call goes to backend + "/" + its name
    QString publicIpLookup;
    QString geolocation;
    QString geolocationKey;
    QString logServiceQa;   // ends with "/"
    QString logServiceReal; // ends with "/"
    QString logProject;
    QString payStationQa;
    QString payStationReal;
    QString appStore; // the app stores' service: a call goes to appStore + "/" + its name

    QString webSite;
    QString eventSite;
    QString termsPage;
    QString noticePage;
    QString couponPage;
    QString identityPage;
    QString storePage; // for an update, when the web API names none
    QStringList browseList;

    QString crashReporterKey;
    QString attributionKey;
    QString storePackage;
    QString socialAppId;
    QString iosGoogleClientId;
    MailTemplates verificationMail;
};

const Values& Get();

// Reads the file that VELTRANE_SETTINGS names, if any. A failure changes nothing and gives one line for the user.
std::optional<QString> Load();
std::optional<QString> Load(const QJsonObject& json);

} // namespace Settings
