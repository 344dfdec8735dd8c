#pragma once

#include <unordered_map>

class QQuickItem;

// Qt's software renderer walks every node of the scene on each draw, also those below an item that is not drawn, such
// as a table behind another. Such an item's nodes are taken out of the scene while it is not drawn, as Qt does for an
// item that is not visible, and go back in when it is drawn again; its items and their nodes keep up meanwhile.
namespace Undrawn {
void Changed(QQuickItem* item, bool drawn);
// Whether the item is within something not drawn, itself included. What one look found is kept in `known`: the many
// changes and tweens of a table behind another share their parents.
bool IsWithin(const QQuickItem* item, std::unordered_map<const QQuickItem*, bool>& known);
} // namespace Undrawn
