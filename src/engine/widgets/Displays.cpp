#include "engine/widgets/Displays.h"

#include "engine/widgets/KitSupport.h"

#include <QColor>
#include <QImageReader>
#include <QQuickItem>
#include <QRegularExpression>

namespace {

// Values of Text.textFormat.
constexpr int kPlainText = 0;
constexpr int kStyledText = 4;

// Escapes everything, then gives the few allowed tags their meaning back.
QString StyledFormat(const Node& label, const QString& format) {
    static const QRegularExpression colorTag("&lt;color=(#?\\w+)&gt;");
    QString styled = format.toHtmlEscaped();
    for (auto tag = colorTag.match(styled); tag.hasMatch(); tag = colorTag.match(styled, tag.capturedStart())) {
        const QString color = ThemeColor(label, tag.captured(1)).name(QColor::HexArgb);
        styled.replace(tag.capturedStart(), tag.capturedLength(), "<font color=\"" + color + "\">");
    }
    return styled.replace("&lt;/color&gt;", "</font>").replace("&lt;b&gt;", "<b>").replace("&lt;/b&gt;", "</b>");
}

// Characters that draw right only when shaped: marks, joiners and variation selectors, flags, skin tones and the
// jamo that compose Hangul. The kit leaves the rest unshaped (KitSetup.cpp).
bool NeedsShaping(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format: return true;
        default: break;
        }
        if ((code >= 0x1F1E6 && code <= 0x1F1FF) || (code >= 0x1F3FB && code <= 0x1F3FF) ||
            (code >= 0x1100 && code <= 0x11FF) || (code >= 0xA960 && code <= 0xA97F) ||
            (code >= 0xD7B0 && code <= 0xD7FF))
            return true;
    }
    return false;
}

// A label that already shows this plain text is left alone: the writes would lay the text out and draw it again.
bool ShowsPlainText(const Node& label, const QString& text) {
    const QQuickItem* item = label.Item();
    return item && item->property("term").toString().isEmpty() && item->property("textFormat").toInt() == kPlainText &&
           item->property("text").toString() == text;
}

} // namespace

Node Label::Target() const {
    return Has("label") ? Part("label") : Node(*this);
}

void Label::SetText(const QString& text) const {
    const Node label = Target();
    if (ShowsPlainText(label, text))
        return;
    // Each write looks its property up by name: a refresher that only changes the text writes only that.
    if (const QQuickItem* item = label.Item(); !item || !item->property("term").toString().isEmpty())
        label.Set("term", QString());
    if (const QQuickItem* item = label.Item(); !item || item->property("textFormat").toInt() != kPlainText)
        label.Set("textFormat", kPlainText);
    if (NeedsShaping(text))
        label.Set("font.preferShaping", true);
    label.Set("text", text);
}

QString Label::Text() const {
    return Target().Get("text").toString();
}

void Label::ShowTerm(const QString& key, const QStringList& arguments) const {
    const Node label = Target();
    label.Set("textFormat", kPlainText);
    label.Call("showTerm", key, arguments);
}

void Label::ShowMarkup(const QString& format, const QStringList& arguments) const {
    const Node label = Target();
    QStringList escaped;
    for (const QString& argument : arguments)
        escaped << argument.toHtmlEscaped();
    const QString styled = FormatTexts(StyledFormat(label, format), escaped).replace('\n', "<br>");

    // The plain text shown so far must be gone before the format changes, or it would be read as markup.
    SetText({});
    if (NeedsShaping(styled))
        label.Set("font.preferShaping", true);
    label.Set("textFormat", kStyledText);
    label.Set("text", styled);
}

void Label::SetColor(const QString& color) const {
    const Node label = Target();
    if (const QColor value = ThemeColor(*this, color); !label.Item() || label.Item()->property("color") != value)
        label.Set("color", value);
}

double Label::PreferredWidth() const {
    return Target().Get("implicitWidth").toDouble();
}

void Icon::SetIcon(const QString& name) const {
    Set(Has("icon") ? "icon" : "name", name);
}

void Icon::SetColor(const QString& color) const {
    Set(Has("iconColor") ? "iconColor" : "color", ThemeColor(*this, color));
}

void Image::SetSprite(const QString& name) const {
    Set("sprite", name);
    if (Has("file"))
        Set("file", QString());
}

QString Image::Sprite() const {
    return Get("sprite").toString();
}

void Image::SetFile(const QString& path) const {
    Set("file", path);
    Set("sprite", QString());
}

QSize Image::FileSize(const QString& path) {
    return QImageReader(path).size();
}

void Image::PrepareFile(const QString& path) const {
    if (Has("file"))
        Call("prepare", path);
}

void Panel::SetColor(const QString& color) const {
    Set(Has("fill") ? "fill" : "color", ThemeColor(*this, color));
}

void Panel::SetHighlighted(bool highlighted) const {
    Set("highlighted", highlighted);
}

void Gauge::SetValue(double value) const {
    Set("value", std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0));
}

double Gauge::Value() const {
    return Get("value").toDouble();
}

void Gauge::SetColor(const QString& color) const {
    Set("fillColor", ThemeColor(*this, color));
}
