#pragma once

class QQuickItem;

// Qt's software renderer walks every node of the scene on each draw, also those below an item that is not drawn, such
// as a table behind another. Such an item's nodes are taken out of the scene while it is not drawn, as Qt does for an
// item that is not visible, and go back in when it is drawn again; its items and their nodes keep up meanwhile.
namespace Undrawn {
void Changed(QQuickItem* item, bool drawn);
}
