#include "engine/widgets/SmoothRectangle.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace {

struct ShapeNode final : QSGRenderNode {
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        if (!painter || state->clipRegion()->isEmpty())
            return;
        // The clip is in window coordinates, so it goes before the transform.
        painter->setClipRegion(*state->clipRegion());
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);

        // The fill reaches under an opaque border, or the background would show where the two meet.
        if (fill.gradient() || fill.color().alpha() > 0)
            painter->fillPath(Outline(borderColor.alpha() == 255 ? borderWidth / 2 : borderWidth), fill);
        if (borderWidth > 0) {
            QPainterPath ring = Outline(0);
            ring.addPath(Outline(borderWidth));
            painter->fillPath(ring, borderColor);
        }
    }

    QPainterPath Outline(double inset) const {
        QPainterPath path;
        const QRectF area = bounds.adjusted(inset, inset, -inset, -inset);
        const double corner = std::max(0.0, radius - inset);
        if (area.isValid())
            path.addRoundedRect(area, corner, corner);
        return path;
    }

    QQuickWindow* window = nullptr;
    QRectF bounds;
    double radius = 0;
    QBrush fill;
    QColor borderColor;
    double borderWidth = 0;
};

} // namespace

QSGNode* SmoothRectangle::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) {
    const bool paintsItself = radius() > 0 && width() > 0 && height() > 0 &&
                              window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (oldNode && (oldNode->type() == QSGNode::RenderNodeType) != paintsItself)
        delete std::exchange(oldNode, nullptr);
    if (!paintsItself)
        return QQuickRectangle::updatePaintNode(oldNode, data);

    // Asking for border() would create a pen that is not there.
    const auto* pen = findChild<QQuickPen*>(QString(), Qt::FindDirectChildrenOnly);
    const double borderWidth = pen && pen->isValid() ? pen->width() : 0;
    const QBrush fill = Fill();
    if (borderWidth <= 0 && !fill.gradient() && fill.color().alpha() == 0) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<ShapeNode*>(oldNode) : new ShapeNode;
    node->window = window();
    node->bounds = boundingRect();
    node->radius = std::min({radius(), width() / 2, height() / 2});
    node->fill = fill;
    node->borderWidth = borderWidth;
    node->borderColor = pen ? pen->color() : QColor();
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

QBrush SmoothRectangle::Fill() const {
    const auto* stops = qobject_cast<QQuickGradient*>(gradient().toQObject());
    if (!stops)
        return color();
    const bool across = stops->orientation() == QQuickGradient::Horizontal;
    QLinearGradient linear({}, across ? QPointF(width(), 0) : QPointF(0, height()));
    linear.setStops(stops->gradientStops());
    return linear;
}
