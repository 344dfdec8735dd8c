#pragma once

#include "engine/services/Format.h"
#include "engine/widgets/Widget.h"

#include <QStringList>

// A colour is "#RRGGBB", "#AARRGGBB" or the name of one of the theme's: "gold", "secondary", "negative".

// Label and Paragraph; also the caption of a Pill, Badge, EmptyState, button or toggle.
class Label : public Widget {
public:
    using Widget::Widget;

    // Shown as it is, whatever it holds.
    void SetText(const QString& text) const;
    QString Text() const;

    // Follows the language from now on. The arguments fill {0}, {1}...
    template <class... Arguments>
    void SetTerm(const QString& key, const Arguments&... arguments) const {
        ShowTerm(key, {FormatValue(arguments, {})...});
    }

    // Only the format may hold markup, and only <color=#RRGGBB>, <color=gold> and <b>. Arguments are always plain.
    template <class... Arguments>
    void SetMarkup(const QString& format, const Arguments&... arguments) const {
        ShowMarkup(format, {FormatValue(arguments, {})...});
    }

    void SetColor(const QString& color) const;
    // The width that the whole text needs on one line.
    double PreferredWidth() const;

private:
    Node Target() const;
    void ShowTerm(const QString& key, const QStringList& arguments) const;
    void ShowMarkup(const QString& format, const QStringList& arguments) const;
};

class Icon : public Widget {
public:
    using Widget::Widget;

    void SetIcon(const QString& name) const;
    void SetColor(const QString& color) const;
};

// Picture, Avatar, Flag and Mark. Each call replaces whatever was shown.
class Image : public Widget {
public:
    using Widget::Widget;

    // "ATLAS/NAME", or a name within the atlas that the template gave.
    void SetSprite(const QString& name) const;
    void SetSprite(const QString& atlas, const QString& name) const { SetSprite(atlas + '/' + name); }
    QString Sprite() const;
    // A PNG, JPEG, GIF or BMP file; anything else is blank.
    void SetFile(const QString& path) const;
    // The size of such a file's picture, in its own pixels; invalid for anything else.
    static QSize FileSize(const QString& path);
    // Draws a file that the picture is to show later, at its present size, so that showing it costs no decoding.
    void PrepareFile(const QString& path) const;
    void Clear() const { SetSprite({}); }
};

// Panel, Card and Pill; also the surface of a button.
class Panel : public Widget {
public:
    using Widget::Widget;

    void SetColor(const QString& color) const;
    // The gold outline of a Card or CardButton.
    void SetHighlighted(bool highlighted) const;
};

// BarGauge and RingGauge.
class Gauge : public Widget {
public:
    using Widget::Widget;

    // From 0 to 1.
    void SetValue(double value) const;
    double Value() const;
    void SetColor(const QString& color) const;
};
