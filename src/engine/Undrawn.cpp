#include "engine/Undrawn.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <algorithm>
#include <private/qquickitem_p.h>
#include <vector>

namespace {

// An item not drawn, and what follows it into whatever window it comes to be in.
struct Part {
    QPointer<QQuickItem> item;
    QMetaObject::Connection following;
};

std::vector<Part>& Parts() {
    static auto& parts = *new std::vector<Part>;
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
    std::erase_if(Parts(), [](const Part& part) { return !part.item; });
    for (const auto& [item, following] : Parts()) {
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
    const auto known = std::ranges::find(parts, item, [](const Part& part) { return part.item.data(); });
    if (!drawn) {
        // An item not yet in a window, or moved to another, is taken out of its scene once it is there.
        if (known == parts.end())
            parts.push_back({item, QObject::connect(item, &QQuickItem::windowChanged, item, Follow)});
        Follow(item->window());
        return;
    }
    if (known == parts.end())
        return;
    QObject::disconnect(known->following);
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
