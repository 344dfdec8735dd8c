#pragma once

#include <private/qquickrectangle_p.h>

// What `Rectangle` means after `import Kit`. Qt's software renderer pieces a rounded rectangle together from a bitmap
// of its corners, which leaves seams and jagged edges at every window scale but 1. This one paints it as one shape.
class SmoothRectangle : public QQuickRectangle {
    Q_OBJECT

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QBrush Fill() const;
};
