/*
 * Wraps the item that a property holds; other objects give null.
 */
#include "engine/widgets/Widget.h"

#include <QQuickItem>

Node Widget::Part(const char* property) const {
    return Node(qobject_cast<QQuickItem*>(Get(property).value<QObject*>()));
}
