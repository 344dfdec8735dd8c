#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QUrl>

class Node;
class QQuickItem;

// What the kit's QML asks of C++; `Native` in the module Kit.Native.
class KitSupport final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int termRevision MEMBER _termRevision NOTIFY termsChanged)

public:
    KitSupport();

    // The revision is there only so that the calling binding depends on it.
    Q_INVOKABLE QString term(const QString& key, const QStringList& arguments, int revision) const;
    Q_INVOKABLE QUrl pictureUrl(const QString& atlas, const QString& sprite, const QString& file, QSizeF pixels,
                                bool crop, double roundness, const QColor& matte, const QColor& tint) const;
    Q_INVOKABLE void preparePicture(const QUrl& url) const;
    // Drawn or not, whatever it shows: a page out of view is not drawn, and stays active.
    Q_INVOKABLE void setDrawn(QQuickItem* item, bool drawn) const;

Q_SIGNALS:
    void termsChanged();

private:
    int _termRevision = 0;
};

// "#RRGGBB", "#AARRGGBB" or the name of a colour of the theme. Any other name is reported.
QColor ThemeColor(const Node& context, const QString& name);

// A text without arguments is no format, and keeps its braces.
QString FormatTexts(const QString& format, const QStringList& arguments);
