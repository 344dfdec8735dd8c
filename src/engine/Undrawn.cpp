#include "engine/Undrawn.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <algorithm>
#include <private/qquickitem_p.h>
#include <vector>

namespace {

std::vector<QPointer<QQuickItem>>& Parts() {
    static auto& parts = *new std::vector<QPointer<QQuickItem>>;
    return parts;
}

std::vector<QPointer<QQuickWindow>>& Windows() {
    static auto& windows = *new std::vector<QPointer<QQuickWindow>>;
    return windows;
}

// After Qt has brought the scene up to date and before it draws: Qt puts a node back where its item's parent has
// changed children, so this runs on every draw.
void TakeOut(QQuickWindow* window) {
    const QSGRendererInterface* renderer = window->rendererInterface();
    if (!renderer || renderer->graphicsApi() != QSGRendererInterface::Software)
        return;
    std::erase_if(Parts(), [](const QPointer<QQuickItem>& item) { return !item; });
    for (const QPointer<QQuickItem>& item : Parts()) {
        const QQuickItemPrivate* details = QQuickItemPrivate::get(item);
        if (item->window() != window || !details->culled)
            continue;
        if (QSGNode* node = details->itemNodeInstance; node && node->parent())
            node->parent()->removeChildNode(node);
    }
}

void Follow(QQuickWindow* window) {
    if (!window || std::ranges::find(Windows(), QPointer<QQuickWindow>(window)) != Windows().end())
        return;
    std::erase_if(Windows(), [](const QPointer<QQuickWindow>& known) { return !known; });
    Windows().emplace_back(window);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [window] { TakeOut(window); }, Qt::DirectConnection);
}

} // namespace

void Undrawn::Changed(QQuickItem* item, bool drawn) {
    if (!item)
        return;
    auto& parts = Parts();
    const auto known = std::ranges::find(parts, QPointer<QQuickItem>(item));
    if (!drawn) {
        if (known == parts.end())
            parts.emplace_back(item);
        Follow(item->window());
        return;
    }
    if (known == parts.end())
        return;
    parts.erase(known);
    // Qt puts the node back in its place among its siblings' when it next looks at the parent's children.
    if (QQuickItem* parent = item->parentItem())
        QQuickItemPrivate::get(parent)->dirty(QQuickItemPrivate::ChildrenStackingChanged);
}

bool Undrawn::IsWithin(const QQuickItem* item, std::unordered_map<const QQuickItem*, bool>& known) {
    static std::vector<const QQuickItem*> path;
    path.clear();
    bool within = false;
    for (; item; item = item->parentItem()) {
        if (const auto found = known.find(item); found != known.end()) {
            within = found->second;
            break;
        }
        path.push_back(item);
        if (QQuickItemPrivate::get(item)->culled) {
            within = true;
            break;
        }
    }
    for (const QQuickItem* below : path)
        known.emplace(below, within);
    return within;
}
