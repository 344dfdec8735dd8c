#pragma once

#include <QUrl>

// The rules for addresses that come from outside the program.
namespace Address {

// An http or https address with a host.
bool IsWeb(const QUrl& url);
// An address that the client may talk to: https, or plain http on this machine.
bool IsSecureOrLoopback(const QUrl& url);

} // namespace Address
