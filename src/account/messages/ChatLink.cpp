#include "account/messages/ChatLink.h"

#include <QUrl>

QString FindChatLink(const QString& text) {
    QString link;
    for (QString word : text.split(' ', Qt::SkipEmptyParts)) {
        if (word.startsWith("www.", Qt::CaseInsensitive))
            word.prepend("http://");
        const QUrl url(word, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty())
            link = url.toString();
    }
    return link;
}
