/*
 * Sets the application font, fills the Kit QML module and installs the picture provider, then
 * answers the calls that QML and the widget classes make at run time. InstallKit must come first:
 * it stores the id of the Theme singleton, through which ThemeColor looks up named colours.
 * KitSupport hands terms and pictures on to their services, and raises a revision when the terms
 * change so that bindings which read it run again.
 */
#include "engine/widgets/KitSetup.h"

#include "engine/Node.h"
#include "engine/services/Paths.h"
#include "engine/services/Terms.h"
#include "engine/widgets/KitSupport.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/SmoothRectangle.h"

#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

// Stays negative until Theme.qml is registered, so it also tells InstallKit whether the types
// still need registering.
int themeTypeId = -1;

void SetDefaultFont() {
    QFont font;
    font.setFamilies({"Inter", "Noto Sans CJK SC", "Noto Color Emoji"});
    // Hinted advances would not scale with the window.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping a line of Latin, Hangul or Han text costs more than all else of making a label, and these scripts draw
    // right without it; Qt still shapes the scripts that need it. What joins characters asks for it (Label::SetText),
    // and icons, inputs and emoticons keep it.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    QGuiApplication::setFont(font);
}

void RegisterTypes() {
    qmlRegisterType<SmoothRectangle>("Kit", 1, 0, "Rectangle");
    qmlRegisterSingletonType<KitSupport>("Kit.Native", 1, 0, "Native",
                                         [](QQmlEngine*, QJSEngine*) { return new KitSupport; });
    for (QDirIterator files(Paths::Share("ui/Kit"), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QUrl url = QUrl::fromLocalFile(files.next());
        // The base name becomes the type name whatever the subfolder, so two files of one name
        // would claim the same type.
        const QByteArray name = files.fileInfo().baseName().toUtf8();
        if (name == "Theme")
            themeTypeId = qmlRegisterSingletonType(url, "Kit", 1, 0, name);
        else if (name == "Terms")
            qmlRegisterSingletonType(url, "Kit", 1, 0, name);
        else
            qmlRegisterType(url, "Kit", 1, 0, name);
    }
}

} // namespace

void InstallKit(QQmlEngine& engine) {
    SetDefaultFont();
    // QML types are registered for the whole process, but an image provider belongs to one engine,
    // so a second engine skips only this step.
    if (themeTypeId < 0)
        RegisterTypes();
    InstallPictures(engine);
}

KitSupport::KitSupport() {
    // The callback may outlive this object, so it holds a guarded pointer and does nothing once
    // that is null.
    Terms::OnChanged([self = QPointer(this)] {
        if (!self)
            return;
        ++self->_termRevision;
        Q_EMIT self->termsChanged();
    });
}

QString KitSupport::term(const QString& key, const QStringList& arguments, int) const {
    return FormatTexts(Terms::Get(key), arguments);
}

QUrl KitSupport::pictureUrl(const QString& atlas, const QString& sprite, const QString& file, QSizeF pixels, bool crop,
                            double roundness, const QColor& matte, const QColor& tint) const {
    // With atlas "card", the sprite "back" becomes "card/back", while "flags/back" keeps its own
    // atlas. An empty sprite stays empty, so that without a file PictureUrl returns an empty URL.
    const QString name = sprite.isEmpty() || sprite.contains('/') ? sprite : atlas + '/' + sprite;
    return PictureUrl({file.isEmpty() ? name : file, !file.isEmpty(), pixels.toSize(), crop, roundness, matte, tint});
}

QColor ThemeColor(const Node& context, const QString& name) {
    // Without an item or its engine the theme can't be reached: the result is an invalid colour,
    // with no warning.
    QQmlEngine* engine = context.Item() ? qmlEngine(context.Item()) : nullptr;
    if (!engine)
        return {};
    const QColor color =
        name.startsWith('#')
            ? QColor::fromString(name)
            : engine->singletonInstance<QObject*>(themeTypeId)->property(name.toUtf8()).value<QColor>();
    if (!color.isValid())
        qWarning() << "No colour is named" << name;
    return color;
}

QString FormatTexts(const QString& format, const QStringList& arguments) {
    if (arguments.isEmpty())
        return format;
    return FormatList(format, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

void KitSupport::preparePicture(const QUrl& url) const {
    PreparePicture(url);
}

void KitSupport::setDrawn(QQuickItem* item, bool drawn) const {
    Node(item).SetDrawn(drawn);
}
