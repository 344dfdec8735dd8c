/*
 * Answers what device this is and which country it belongs to. The platform checks all rest on the
 * system in Settings. The IP address goes through one cache, which ResolveMyIP fills in the
 * background and GetMyIP reads, filling it itself if it has to. A locale becomes a country through
 * the language table, and ParseEnum turns that country's code into the index by which the other
 * calls know it.
 */
#include "framework/Device.h"

#include "boot/AccountManager.h"
#include "boot/tables/Countries.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include <QCoreApplication>
#include <QHostInfo>
#include <QLocale>
#include <QSysInfo>
#include <QUuid>

namespace {

using enum QLocale::Language;

// Servers store these codes, so Arabic keeps AR and Catalan CA, though those name other countries. Estonian,
// Indonesian, Slovenian and Swedish give their own countries, not Ethiopia, India, Sierra Leone and El Salvador.
constexpr std::pair<QLocale::Language, const char*> kCountryOfLanguage[] = {
    {Afrikaans, "ZA"},       {Arabic, "AR"},
    {Belarusian, "BY"},      {Bulgarian, "BG"},
    {Catalan, "CA"},         {Chinese, "CN"},
    {Croatian, "HR"},        {Czech, "CZ"},
    {Danish, "DK"},          {Dutch, "NL"},
    {Estonian, "EE"},        {Finnish, "FI"},
    {French, "FR"},          {German, "DE"},
    {Greek, "GR"},           {Hebrew, "IL"},
    {Hungarian, "HU"},       {Icelandic, "IS"},
    {Indonesian, "ID"},      {Italian, "IT"},
    {Japanese, "JP"},        {Korean, "KR"},
    {Latvian, "LV"},         {Lithuanian, "LT"},
    {NorwegianBokmal, "NO"}, {NorwegianNynorsk, "NO"},
    {Polish, "PL"},          {Portuguese, "PT"},
    {Romanian, "RO"},        {Russian, "RU"},
    {Serbian, "HR"},         {Slovak, "SK"},
    {Slovenian, "SI"},       {Spanish, "ES"},
    {Swedish, "SE"},         {Thai, "TH"},
    {Turkish, "TR"},         {Ukrainian, "UA"},
    {Vietnamese, "VN"},
};

} // namespace

namespace GlobalFunction {

bool IsInAndroid() {
    return Settings::Get().system == Settings::System::Android;
}

bool IsInIOS() {
    return Settings::Get().system == Settings::System::Ios;
}

bool IsInWinOS() {
    return Settings::Get().system == Settings::System::Windows;
}

bool IsMobileDevice() {
    return IsInAndroid() || IsInIOS();
}

// Whatever is neither Android nor iOS counts as pc, as in GetOSType.
_e_platform GetPlatform() {
    return IsInAndroid() ? _e_platform::android : IsInIOS() ? _e_platform::ios : _e_platform::pc;
}

_e_os_t GetOSType() {
    return IsInAndroid() ? _e_os_t::android : IsInIOS() ? _e_os_t::ios : _e_os_t::pc;
}

QString GetDeviceModel() {
    return QSysInfo::productType() + ' ' + QSysInfo::currentCpuArchitecture();
}

QString GetOSVersion() {
    return QSysInfo::prettyProductName();
}

QString GetAppVersion() {
    return QString(kClientVersion).section('.', 0, 2);
}

QString GetDeviceCID() {
    constexpr char key[] = "DeviceID";
    // Made on the first call and stored, so later calls give the same one for as long as the
    // preference lasts. Id128 writes it as 32 hex digits without braces or dashes.
    if (Preferences::GetString(key).isEmpty())
        Preferences::SetString(key, QUuid::createUuid().toString(QUuid::Id128));
    return Preferences::GetString(key);
}

namespace {

// The last IPv4 address that the device's own host name resolves to.
QString LastIPv4(const QHostInfo& answer) {
    // Stays the answer when the lookup fails or finds no IPv4 address, so callers get an address
    // either way.
    QString found = "127.0.0.1";
    for (const QHostAddress& address : answer.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            found = address.toString();
    if (answer.error() != QHostInfo::NoError)
        JQDebug::LogErr("GetMyIP", "Exception caught!!! [{0}] / [{1}]", QHostInfo::localHostName(),
                        answer.errorString());
    return found;
}

// Empty until a lookup has ended; a failed one fills it too, with the loopback address, and
// GetMyIP then does not try again.
std::optional<QString>& ResolvedIP() {
    static std::optional<QString> resolved;
    return resolved;
}

} // namespace

void ResolveMyIP() {
    // With qApp as the context the answer arrives through its event loop, so the application
    // object must exist before this is called.
    QHostInfo::lookupHost(QHostInfo::localHostName(), qApp,
                          [](const QHostInfo& answer) { ResolvedIP() = LastIPv4(answer); });
}

// Blocks if no answer has come in yet. An answer to ResolveMyIP that arrives later replaces what
// was found here.
QString GetMyIP() {
    // Resolving the name can take seconds, so ResolveMyIP has asked ahead, away from the frame.
    if (!ResolvedIP())
        ResolvedIP() = LastIPv4(QHostInfo::fromName(QHostInfo::localHostName()));
    return *ResolvedIP();
}

int GetNationalCodeBySystemLanguage() {
    return GetNationalCodeByLanguage(QLocale::system());
}

int GetNationalCodeByLanguage(const QLocale& locale) {
    // Only the language counts, not the locale's own country: German as set in Austria gives DE. A
    // language that is not in the table, English among them, gives US.
    for (const auto& [language, country] : kCountryOfLanguage)
        if (language == locale.language())
            return ParseEnum(country);
    return ParseEnum("US");
}

QString GetNationalName(int nationalCode) {
    // An unknown code, such as the negative index from ParseEnum, gives an empty name.
    return nationalCode >= 0 && nationalCode < std::ssize(Countries::all) ? Countries::all[nationalCode].name : "";
}

// Logs an unknown code and still returns the negative index, so callers must check before they
// index with it.
int ParseEnum(const QString& countryCode) {
    const int nationalCode = Countries::IndexOf(countryCode);
    if (nationalCode < 0)
        JQDebug::LogErr("ParseEnum", "no country [{0}]", countryCode);
    return nationalCode;
}

// Returns nothing: it hands the country code to the account manager, while the continent code is
// only logged.
void GetCountryCode(const QString& countryCode, const QString& continentCode) {
    AccountManager::Instance().SetCountryCode(countryCode);
    JQDebug::Log("GetCountry", "Country [{0}] / [{1}]", countryCode, continentCode);
}

} // namespace GlobalFunction
