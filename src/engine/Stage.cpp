/*
 * Builds the window on first use, turns QML templates into items below it, and swaps one scene for
 * another. A template path goes through Compile, which caches components by path, then Create and
 * Wake; a copy that Warming has ready goes through Adopt instead. Everything hangs off one
 * OpenStage, reached through TheStage, and the scene functions share sceneRoot, currentScene and
 * nextScene. Loading a scene only records its name, and the swap happens in Scenes::RunFrame.
 */
#include "engine/Stage.h"

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Warming.h"
#include "engine/services/Paths.h"
#include "engine/widgets/KitSetup.h"

#include <QFileInfo>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace {

QString UiFolder() {
    return Paths::Share("ui");
}

QQuickItem* AddLayer(QQuickItem* parent) {
    auto* layer = new QQuickItem(parent);
    layer->setSize({Stage::Width, Stage::Height});
    return layer;
}

struct OpenStage {
    OpenStage() {
        qml.addImportPath(UiFolder());
        InstallKit(qml);

        // Both layers exist before the size signals are connected, since Fit works on the surface.
        // The overlay is added after the scene layer, and later siblings are drawn on top.
        surface = AddLayer(window.contentItem());
        // Fit computes the place of the top left corner, so scaling must leave that corner where
        // it is; the default origin is the centre.
        surface->setTransformOrigin(QQuickItem::TopLeft);
        surface->setClip(true);
        sceneLayer = AddLayer(surface);
        overlay = AddLayer(surface);

        window.setTitle("Veltrane");
        window.setIcon(QIcon(UiFolder() + "/icon.svg"));
        window.setColor(QColor(0x06, 0x08, 0x0C));
        window.setMinimumSize(QSize(Stage::Width, Stage::Height) / 4);
        // The surface is the context of both connections, so they end when Close deletes it and
        // Fit cannot run on a deleted item.
        QObject::connect(&window, &QWindow::widthChanged, surface, [this] { Fit(); });
        QObject::connect(&window, &QWindow::heightChanged, surface, [this] { Fit(); });
        window.resize(FirstSize());
        Fit();
        Input::Watch(window);
        window.show();
    }

    // Takes at most nine tenths of the screen's free height and never more than the design size.
    // With 1000 free, room is 900, the factor 900 / 1280 = 0.703, and the window 506 by 900.
    QSize FirstSize() const {
        const QSizeF design(Stage::Width, Stage::Height);
        if (QGuiApplication::platformName() == "offscreen")
            return design.toSize();
        const double room = window.screen()->availableSize().height() * 0.9;
        return (design * std::min(1.0, room / Stage::Height)).toSize();
    }

    // Uses the smaller of the two ratios so that the whole design stays visible, and centres the
    // rest. A window of 720 by 640 gives min(1, 0.5) = 0.5: the surface is 360 wide and sits at x
    // = 180, y = 0.
    void Fit() {
        const double scale = std::min(window.width() / Stage::Width, window.height() / Stage::Height);
        surface->setScale(scale);
        surface->setPosition({std::round((window.width() - Stage::Width * scale) / 2),
                              std::round((window.height() - Stage::Height * scale) / 2)});
    }

    // In this order: items must go before the engine that made them.
    QQmlEngine qml;
    QQuickWindow window;
    QQuickItem* surface;
    QQuickItem* sceneLayer;
    QQuickItem* overlay;
    QHash<QString, QQmlComponent*> components;
};

OpenStage* openStage = nullptr;
bool closing = false;
bool collecting = false;
QStringList extraFolders;
QString currentScene;
// Empty means that no load is pending.
QString nextScene;
Node sceneRoot;

OpenStage& TheStage() {
    if (!openStage)
        openStage = new OpenStage;
    return *openStage;
}

// The first folder that has the file wins, so the ui folder goes before any added one. Gives an
// empty string when none has it.
QString TemplateFile(const QString& path) {
    for (const QString& folder : QStringList{UiFolder()} + extraFolders)
        if (const QString file = folder + '/' + path + ".qml"; QFileInfo::exists(file))
            return file;
    return {};
}

QQmlComponent* Compile(const QString& path, QQmlComponent::CompilationMode mode) {
    OpenStage& stage = TheStage();
    QQmlComponent* component = stage.components.value(path);
    // A component still compiling in the background is no use to a caller who needs it now, so it
    // is replaced by one compiled at once. The replaced one stays a child of the engine until
    // Close. A path without a file is not cached and is looked up again next time.
    if (component && !(component->isLoading() && mode == QQmlComponent::PreferSynchronous))
        return component;
    const QString file = TemplateFile(path);
    if (file.isEmpty())
        return nullptr;
    return stage.components[path] = new QQmlComponent(&stage.qml, QUrl::fromLocalFile(file), mode, &stage.qml);
}

} // namespace

Node Stage::Surface() {
    return Node(TheStage().surface);
}

Node Stage::Overlay() {
    return Node(TheStage().overlay);
}

QQuickWindow& Stage::Window() {
    return TheStage().window;
}

QQmlEngine& Stage::Qml() {
    return TheStage().qml;
}

// Unlike the accessors above, this never makes the window. It is already false while Close takes
// the items down.
bool Stage::IsOpen() {
    return openStage && !closing;
}

void Stage::Close() {
    if (!openStage)
        return;
    closing = true;
    // Items go first, then the components, then the window and engine. The components are found as
    // the engine's children, because the cache no longer knows those that Compile has replaced.
    delete openStage->surface;
    qDeleteAll(openStage->qml.findChildren<QQmlComponent*>(Qt::FindDirectChildrenOnly));
    delete std::exchange(openStage, nullptr);
}

void Stage::CollectGarbageSoon() {
    collecting = true;
}

void Stage::RunFrame() {
    // The request is cleared even when the stage is not open, and IsOpen is asked before TheStage,
    // which would otherwise make a window just to sweep it.
    if (std::exchange(collecting, false) && IsOpen())
        TheStage().qml.collectGarbage();
}

bool Templates::Exists(const QString& path) {
    return !TemplateFile(path).isEmpty();
}

void Templates::Preload(const QString& path) {
    Compile(path, QQmlComponent::Asynchronous);
}

void Templates::AddFolder(const QString& folder) {
    extraFolders.append(folder);
}

namespace {

// An empty parent means the scene's root, or the bare scene layer while there is no scene.
QQuickItem* ParentFor(const Node& parent) {
    return parent ? parent.Item() : sceneRoot ? sceneRoot.Item() : TheStage().sceneLayer;
}

Node Wake(QQuickItem* item, const QString& name) {
    const Node node(item);
    // A name set by the template itself is kept.
    if (node.Name().isEmpty())
        node.SetName(name);
    Behaviours::Attach(node);
    return node;
}

// Makes the component's root in its context, below parent, and wakes the behaviours of the new tree.
Node Create(QQmlComponent& component, QQmlContext* context, const QString& name, const Node& parent) {
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(context)) : nullptr;
    if (!item) {
        qWarning("The template %s is faulty: %s", qPrintable(name), qPrintable(component.errorString()));
        return {};
    }
    // The parent comes before the bindings, which refer to it.
    QQuickItem* parentItem = ParentFor(parent);
    // A parentless item could otherwise be claimed by the script engine's garbage collector. From
    // here its parent in C++ decides how long it lives.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parentItem);
    item->setParentItem(parentItem);
    component.completeCreate();
    return Wake(item, name);
}

// A copy made ahead, whose bindings took their parent as it came.
Node Adopt(QObject* made, const QString& name, const Node& parent) {
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        return {};
    }
    QQuickItem* parentItem = ParentFor(parent);
    item->setParent(parentItem);
    item->setParentItem(parentItem);
    return Wake(item, name);
}

} // namespace

Node Instantiate(const QString& path, const Node& parent) {
    // The last part of the path becomes the fallback name: "cards/Card" gives "Card".
    if (QObject* made = Warming::Take(path))
        return Adopt(made, path.section('/', -1), parent);
    QQmlComponent* component = Compile(path, QQmlComponent::PreferSynchronous);
    if (!component) {
        qWarning("There is no template %s", qPrintable(path));
        return {};
    }
    return Create(*component, Stage::Qml().rootContext(), path.section('/', -1), parent);
}

Node InstantiateContent(const Node& holder, const char* property) {
    auto* component = holder ? holder.Item()->property(property).value<QQmlComponent*>() : nullptr;
    if (!component) {
        qWarning("%s has no component in %s", qPrintable(holder.Name()), property);
        return {};
    }
    // The root context serves only a component that has no context of its own.
    QQmlContext* context = component->creationContext() ? component->creationContext() : Stage::Qml().rootContext();
    return Create(*component, context, holder.Name() + "Content", holder);
}

// An empty name withdraws a load that is still pending.
void Scenes::Load(const QString& name) {
    nextScene = name;
}

bool Scenes::IsLoading() {
    return !nextScene.isEmpty();
}

QString Scenes::Current() {
    return currentScene;
}

Node Scenes::Root() {
    return sceneRoot;
}

void Scenes::RunFrame() {
    if (nextScene.isEmpty())
        return;
    sceneRoot.Destroy();
    // Runs before the names change, so Current still gives the old scene here. A Load made during
    // this step replaces the pending name and is the one taken below.
    Behaviours::RunDestruction();
    // Cleared before the new scene is made, so a Load called by a waking behaviour is kept for the
    // next run instead of being lost.
    currentScene = std::exchange(nextScene, {});
    // A layer of its own, so that what the scene's behaviours make while they wake goes with it.
    sceneRoot = Node(AddLayer(TheStage().sceneLayer));
    Instantiate("scenes/" + currentScene, sceneRoot);
}
