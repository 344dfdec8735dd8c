#pragma once

// What the login and sign-up requests say about this device. The system is the one that Settings names.

#include "protocol/WireEnums.h"
#include <QString>

class QLocale;

namespace GlobalFunction {

bool IsInAndroid();
bool IsInIOS();
bool IsInWinOS();
bool IsMobileDevice();
_e_platform GetPlatform();
_e_os_t GetOSType();
// Qt knows no model name, so this is the kind of system and processor, such as "windows x86_64".
QString GetDeviceModel();
QString GetOSVersion();
// "1.7.0": the client version without its build number.
QString GetAppVersion();

// A random id that is kept with the preferences. It is all that signs a guest in, so it is never logged.
QString GetDeviceCID();
// The last IPv4 address that the device's own host name resolves to, or 127.0.0.1.
QString GetMyIP();
// Resolves the host name ahead of GetMyIP, which then does not wait for it.
void ResolveMyIP();

// A national code is a position in Countries::all.
int GetNationalCodeBySystemLanguage();
int GetNationalCodeByLanguage(const QLocale& locale);
// Empty for a code outside the table.
QString GetNationalName(int nationalCode);
// The national code of two letters in either case, or -1 with an error line.
int ParseEnum(const QString& countryCode);
// Takes the answer of the SDK's country lookup into the account.
void GetCountryCode(const QString& countryCode, const QString& continentCode);

} // namespace GlobalFunction
