/*
 * Carries out the calls of the weak handle on its QQuickItem, giving a default or doing nothing
 * when the item is gone. Displacement, stretch and flip go to one Motion transform per item, while
 * other looks are set on the item itself. Positions are converted between an item, its parent and
 * the Stage surface. Changes of visibility or parent end by letting Behaviours settle which hooks
 * are due, and destruction is handed over to it as well.
 */
#include "engine/Node.h"

#include "engine/Behaviour.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "engine/Undrawn.h"

#include <QMatrix4x4>
#include <QQuickItem>
#include <QtMath>
// For the two facts that Qt has no public word for: an item's own visibility, and culling.
#include <private/qquickitem_p.h>

namespace {

// Displaces and stretches an item without touching the geometry that its anchors own.
class Motion final : public QQuickTransform {
public:
    // The item is the transform's parent and deletes it, so the raw pointer to the item stays
    // good. Appending puts it in the list that Find searches.
    explicit Motion(QQuickItem* item) : QQuickTransform(item), _item(item) { appendToItem(item); }

    static Motion* Find(QQuickItem* item) {
        if (item)
            for (QQuickTransform* transform : std::as_const(QQuickItemPrivate::get(item)->transforms))
                if (auto* motion = dynamic_cast<Motion*>(transform))
                    return motion;
        return nullptr;
    }

    // Makes the transform at the first change, so items that never move carry none. An unchanged
    // value causes no update, which keeps repeated calls cheap.
    template <class T>
    static void Change(QQuickItem* item, T Motion::*field, T value) {
        if (!item)
            return;
        Motion* motion = Find(item);
        if (!motion)
            motion = new Motion(item);
        if (std::exchange(motion->*field, value) != value)
            motion->update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        // A point meets these steps from last to first: the centre goes to the origin, the stretch
        // applies, then centre and offset are added. The offset itself is therefore not stretched.
        // With a width of 100, a stretch of 2 and an offset of 10, the edges 0 and 100 land on -40
        // and 160, around the new centre 60.
        const QVector3D centre(_item->width() / 2, _item->height() / 2, 0);
        matrix->translate(QVector3D(offset) + centre);
        matrix->scale(stretch.x() * flip, stretch.y());
        matrix->translate(-centre);
    }

    QPointF offset;
    QPointF stretch{1, 1};
    double flip = 1;

private:
    QQuickItem* _item;
};

QPointF Centre(const QQuickItem* item) {
    return {item->width() / 2, item->height() / 2};
}

// Goes breadth first: children are appended while the loop runs, so every item of one depth is
// tried before any deeper one. The root itself is not a candidate. A doomed match is passed over,
// so a replacement of the same name can be found in the same frame.
QQuickItem* FindNearest(const QQuickItem* root, QStringView name) {
    QList<QQuickItem*> queue = root->childItems();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == name && !Behaviours::IsDoomed(Node(queue[i])))
            return queue[i];
        queue += queue[i]->childItems();
    }
    return nullptr;
}

// Adds an item before its children, and goes through hidden items too.
void CollectBehaviours(QQuickItem* item, std::vector<Behaviour*>& found) {
    if (Behaviour* behaviour = Behaviours::Of(Node(item)))
        found.push_back(behaviour);
    for (QQuickItem* child : item->childItems())
        CollectBehaviours(child, found);
}

} // namespace

Node::Node(QQuickItem* item) : _item(item) {}

QQuickItem* Node::Item() const {
    // The pointer is kept as a QObject because the header only declares QQuickItem. The cast holds
    // since the constructor takes nothing else.
    return static_cast<QQuickItem*>(_item.data());
}

QString Node::Name() const {
    return _item ? _item->objectName() : QString();
}

void Node::SetName(const QString& name) const {
    if (_item)
        _item->setObjectName(name);
}

void Node::SetActive(bool active) const {
    if (!_item)
        return;
    Item()->setVisible(active);
    // Comes after the change, since it looks at the new visibility.
    Behaviours::SettleActivity();
}

bool Node::IsActive() const {
    return _item && Item()->isVisible();
}

bool Node::IsActiveSelf() const {
    // An item's own flag stays true under a hidden parent, where isVisible would be false.
    return _item && QQuickItemPrivate::get(Item())->explicitVisible;
}

void Node::SetDrawn(bool drawn) const {
    if (!_item)
        return;
    // Culling leaves isVisible alone, so IsActive does not change.
    QQuickItemPrivate::get(Item())->setCulled(!drawn);
    Undrawn::Changed(Item(), drawn);
    if (drawn)
        Tweens::ShowCurrent(*this);
}

bool Node::IsDrawn() const {
    return _item && !QQuickItemPrivate::get(Item())->culled;
}

void Node::SetAlpha(double alpha) const {
    if (_item)
        Item()->setOpacity(alpha);
}

double Node::Alpha() const {
    return _item ? Item()->opacity() : 0;
}

void Node::SetInteractable(bool interactable) const {
    if (_item)
        Item()->setEnabled(interactable);
}

bool Node::IsInteractable() const {
    return _item && Item()->isEnabled();
}

QPointF Node::Position() const {
    return _item ? Item()->mapToItem(Stage::Surface().Item(), Centre(Item())) : QPointF();
}

void Node::SetPosition(QPointF position) const {
    // Brings the surface point into the parent's coordinates and measures it from the parent's
    // centre, as SetLocalPosition expects. Without a parent nothing moves.
    if (const QQuickItem* parent = Parent().Item())
        SetLocalPosition(parent->mapFromItem(Stage::Surface().Item(), position) - Centre(parent));
}

QPointF Node::LocalPosition() const {
    const QQuickItem* parent = Parent().Item();
    // A parent implies that the item exists, so the item needs no check of its own.
    return parent ? Item()->mapToItem(parent, Centre(Item())) - Centre(parent) : QPointF();
}

void Node::SetLocalPosition(QPointF position) const {
    // Adds the distance still to go to the present offset. If an offset of 20 has put the node at
    // 50, a target of 40 gives 20 + 40 - 50 = 10.
    SetOffset(Offset() + position - LocalPosition());
}

QPointF Node::Offset() const {
    const Motion* motion = Motion::Find(Item());
    return motion ? motion->offset : QPointF();
}

void Node::SetOffset(QPointF offset) const {
    Motion::Change(Item(), &Motion::offset, offset);
}

bool Node::Contains(QPointF position) const {
    return _item && Item()->contains(Item()->mapFromItem(Stage::Surface().Item(), position));
}

QSizeF Node::Size() const {
    return _item ? Item()->size() : QSizeF(0, 0);
}

void Node::SetSize(QSizeF size) const {
    if (_item)
        Item()->setSize(size);
}

double Node::Scale() const {
    return _item ? Item()->scale() : 1;
}

void Node::SetScale(double scale) const {
    if (_item)
        Item()->setScale(scale);
}

void Node::SetStretch(double x, double y) const {
    Motion::Change(Item(), &Motion::stretch, QPointF(x, y));
}

double Node::Rotation() const {
    return _item ? Item()->rotation() : 0;
}

void Node::SetRotation(double degrees) const {
    if (_item)
        Item()->setRotation(degrees);
}

// The cosine narrows the width: 0 degrees gives 1, 60 gives 0.5, 90 gives 0.01 and 180 gives 1
// again. It has its own field, so SetStretch and SetFlip do not overwrite each other.
void Node::SetFlip(double degrees) const {
    // Never mirrored, and never so thin that the transform has no inverse.
    Motion::Change(Item(), &Motion::flip, std::max(std::abs(std::cos(qDegreesToRadians(degrees))), 0.01));
}

Node Node::Parent() const {
    return Node(_item ? Item()->parentItem() : nullptr);
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (_item)
        for (QQuickItem* child : Item()->childItems())
            if (!Behaviours::IsDoomed(Node(child)))
                children.emplace_back(child);
    return children;
}

void Node::SetParent(const Node& parent, bool keepPosition) const {
    if (!_item || !parent)
        return;
    // Must be read before the move, because it depends on the old parent.
    const QPointF position = Position();
    Item()->setParentItem(parent.Item());
    // The parent item decides where the node is drawn, the QObject parent who deletes it. Without
    // this line the node would still die with its old owner.
    Item()->setParent(parent.Item());
    if (keepPosition)
        SetPosition(position);
    // The new parent may be hidden where the old one was not, or the reverse.
    Behaviours::SettleActivity();
}

int Node::SiblingIndex() const {
    const std::vector<Node> siblings = Parent().Children();
    const auto place = std::ranges::find(siblings, *this);
    // Gives -1 for a node without a parent, or one already due for destruction.
    return place == siblings.end() ? -1 : static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
    std::vector<Node> others = Parent().Children();
    // The index counts among the others, so it is the node's place after the move. In A B C D,
    // moving B to 2 leaves A C D and stacks B before D: A C B D. Negative indexes mean first, too
    // large ones last.
    std::erase(others, *this);
    if (others.empty())
        return;
    if (index >= std::ssize(others))
        Item()->stackAfter(others.back().Item());
    else
        Item()->stackBefore(others[std::max(index, 0)].Item());
}

void Node::SetAsFirstSibling() const {
    SetSiblingIndex(0);
}

void Node::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node Node::Find(const QString& path) const {
    QQuickItem* item = Item();
    // Each name is searched below the item found for the one before, and a miss ends in an empty
    // node. There is no going back: if the nearest Seat_3 has no Chip, another Seat_3 is not
    // tried.
    for (QStringView name : QStringView(path).split('/'))
        if (item)
            item = FindNearest(item, name);
    return Node(item);
}

Behaviour* Node::AttachedBehaviour() const {
    return Behaviours::Of(*this);
}

std::vector<Behaviour*> Node::AttachedBehavioursBelow() const {
    std::vector<Behaviour*> found;
    if (_item)
        CollectBehaviours(Item(), found);
    return found;
}

void Node::Destroy() const {
    Behaviours::DestroyLater(*this);
}

void Node::DestroyChildren() const {
    // Children gives a copy, so the loop does not depend on the item's own list while nodes are
    // being doomed.
    for (const Node& child : Children())
        child.Destroy();
}

void Node::StopTweens() const {
    Tweens::StopAll(*this);
}
