/*
 * Finds the link in a chat text and turns it into an address that may be opened; both steps share
 * one test of what a link piece is.
 */
#include "account/messages/ChatLink.h"

#include <QUrl>

namespace {

bool IsLinkPiece(const QString& piece) {
    return piece.contains("http://") || piece.contains("www.");
}

} // namespace

QString FindChatLink(const QString& text) {
    QString link;
    for (const QString& piece : text.split(' ', Qt::SkipEmptyParts))
        if (IsLinkPiece(piece))
            link = piece;
    return link;
}

QString ChatLinkAddress(const QString& piece) {
    if (!IsLinkPiece(piece))
        return {};
    const QString address = piece.contains("http://") || piece.startsWith("https://") ? piece : "http://" + piece;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return {};
    return url.toString();
}
