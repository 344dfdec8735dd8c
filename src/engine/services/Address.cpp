/*
 * Judges URLs by scheme and host alone: plain http passes as local for localhost or a loopback
 * address literal.
 */
#include "engine/services/Address.h"

#include <QHostAddress>

bool Address::IsWeb(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool Address::IsSecureOrLoopback(const QUrl& url) {
    return IsWeb(url) &&
           (url.scheme() == "https" || url.host() == "localhost" || QHostAddress(url.host()).isLoopback());
}
