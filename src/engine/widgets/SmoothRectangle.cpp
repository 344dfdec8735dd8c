#include "engine/widgets/SmoothRectangle.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <cmath>
#include <optional>

namespace {

// A picture larger than this is painted as a shape each time rather than kept.
constexpr qint64 LargestKeptPicture = 512 * 512;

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
        painter->setOpacity(inheritedOpacity());
        const QTransform transform = matrix()->toTransform();
        if (!DrawKept(painter, transform)) {
            painter->setTransform(transform);
            painter->setRenderHint(QPainter::Antialiasing);
            Paint(*painter);
        }
    }

    // The antialiased path is costly to fill and most shapes stay as they are from one draw to the next, so the
    // shape is painted once into a picture at its place on the pixel grid, and that picture is drawn until the shape,
    // its scale or where it falls within a pixel changes. A shape that moves on every draw is painted as a shape.
    bool DrawKept(QPainter* painter, const QTransform& transform) {
        if (transform.type() > QTransform::TxScale) {
            lastPlace.reset();
            return false;
        }
        // The picture is made of the device's pixels, which a screen of a higher pixel ratio has more of than the
        // window has units: one made of units would be drawn enlarged, and blurred.
        const double ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QTransform onDevice = transform * QTransform::fromScale(ratio, ratio);
        const QRectF area = onDevice.mapRect(bounds);
        const QPoint origin(int(std::floor(area.left())), int(std::floor(area.top())));
        const QSize size(int(std::ceil(area.right())) - origin.x(), int(std::ceil(area.bottom())) - origin.y());
        if (size.isEmpty() || qint64(size.width()) * size.height() > LargestKeptPicture)
            return false;
        const Place place{onDevice.m11(), onDevice.m22(), area.left() - origin.x(), area.top() - origin.y(), size};
        // Kept from its second draw at one place, so that a first draw, such as a new window's, costs what it did.
        const bool settled = lastPlace && *lastPlace == place;
        lastPlace = place;
        if (kept.isNull() || keptPlace != place) {
            if (!settled)
                return false;
            kept = QImage(size, QImage::Format_ARGB32_Premultiplied);
            kept.fill(Qt::transparent);
            QPainter onPicture(&kept);
            onPicture.setRenderHint(QPainter::Antialiasing);
            onPicture.setTransform(onDevice * QTransform::fromTranslate(-origin.x(), -origin.y()));
            Paint(onPicture);
            kept.setDevicePixelRatio(ratio);
            keptPlace = place;
        }
        painter->setTransform(QTransform::fromTranslate(origin.x() / ratio, origin.y() / ratio));
        painter->drawImage(QPointF(), kept);
        return true;
    }

    void Paint(QPainter& painter) const {
        // The fill reaches under an opaque border, or the background would show where the two meet.
        if (fill.gradient() || fill.color().alpha() > 0)
            painter.fillPath(Outline(borderColor.alpha() == 255 ? borderWidth / 2 : borderWidth), fill);
        if (borderWidth > 0) {
            QPainterPath ring = Outline(0);
            ring.addPath(Outline(borderWidth));
            painter.fillPath(ring, borderColor);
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

    // The scale, where the shape's corner falls within its first pixel, and the picture's size.
    struct Place {
        double scaleX, scaleY, offsetX, offsetY;
        QSize size;
        bool operator==(const Place&) const = default;
    };

    QQuickWindow* window = nullptr;
    QRectF bounds;
    double radius = 0;
    QBrush fill;
    QColor borderColor;
    double borderWidth = 0;

    QImage kept;
    Place keptPlace{};
    std::optional<Place> lastPlace;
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
    // What it looks like may have changed: the kept picture is painted again.
    node->kept = QImage();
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
