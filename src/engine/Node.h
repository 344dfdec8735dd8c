#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class Behaviour;
class Owner;
class QQuickItem;

// A weak handle to an item of a template. On an empty or destroyed one every call does nothing and every query
// gives a default. Widget handles (engine/Widgets.h) derive from it and add no data.
//
// Positions are those of an item's centre, y down. Moving a node displaces it from where its template laid it out,
// so anchors keep working and SetOffset({}) sends it home.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item);

    bool Exists() const { return !_item.isNull(); }
    explicit operator bool() const { return Exists(); }
    bool operator==(const Node& other) const { return _item.data() == other._item.data(); }
    QQuickItem* Item() const;

    template <class Handle>
    Handle As() const {
        Handle handle;
        static_cast<Node&>(handle) = *this;
        return handle;
    }

    QString Name() const;
    void SetName(const QString& name) const;

    // Active: shown, and its behaviours enabled. IsActive also asks the parents.
    void SetActive(bool active) const;
    bool IsActive() const;
    bool IsActiveSelf() const;
    // Not drawn: neither seen nor touched, but still active, like a table behind another.
    void SetDrawn(bool drawn) const;
    bool IsDrawn() const;
    // Alpha and interactivity apply to everything below the node.
    void SetAlpha(double alpha) const;
    double Alpha() const;
    void SetInteractable(bool interactable) const;
    bool IsInteractable() const;

    // On the 720 x 1280 design surface.
    QPointF Position() const;
    void SetPosition(QPointF position) const;
    // From the parent's centre.
    QPointF LocalPosition() const;
    void SetLocalPosition(QPointF position) const;
    // From the place that the template gave it.
    QPointF Offset() const;
    void SetOffset(QPointF offset) const;
    bool Contains(QPointF position) const;

    QSizeF Size() const;
    void SetSize(QSizeF size) const;
    double Scale() const;
    void SetScale(double scale) const;
    // On top of Scale, for each axis.
    void SetStretch(double x, double y) const;
    // Degrees, clockwise.
    double Rotation() const;
    void SetRotation(double degrees) const;
    // Degrees about the vertical axis, as a card turns over.
    void SetFlip(double degrees) const;

    Node Parent() const;
    std::vector<Node> Children() const;
    // Keeps the node's local place, or with keepPosition its place on screen.
    void SetParent(const Node& parent, bool keepPosition = false) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const;
    void SetAsLastSibling() const;
    // The nearest item of that name at any depth below; "Seat_3/Chip" is a path of such names.
    Node Find(const QString& path) const;

    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(AttachedBehaviour());
    }
    // On this node or the nearest parent that has one.
    template <class T>
    T* GetBehaviourInParents() const {
        for (Node node = *this; node; node = node.Parent())
            if (T* found = node.GetBehaviour<T>())
                return found;
        return nullptr;
    }
    // On this node and below, inactive ones too, in template order.
    template <class T>
    std::vector<T*> GetBehavioursInChildren() const {
        std::vector<T*> found;
        for (Behaviour* behaviour : AttachedBehavioursBelow())
            if (T* wanted = dynamic_cast<T*>(behaviour))
                found.push_back(wanted);
        return found;
    }

    // Takes effect at the frame's end, so an object may destroy itself inside its own call.
    void Destroy() const;
    void DestroyChildren() const;
    void StopTweens() const;

    // A clip is a QML animation with an objectName, declared in the node or below it. The end callback runs only
    // when the clip plays to its end.
    void PlayClip(const QString& name, Owner* owner = nullptr, std::function<void()> onEnd = {}) const;
    void StopClip(const QString& name) const;
    // Stops the clip and shows it as it is at a progress of 0 to 1. Gives its length in seconds.
    double PoseClip(const QString& name, double progress) const;
    bool IsClipPlaying(const QString& name) const;
    bool HasClip(const QString& name) const;

    // QML properties, functions and signals by name. An unknown name is a warning, which fails a test.
    bool Has(const char* property) const;
    QVariant Get(const char* property) const;
    void Set(const char* property, const QVariant& value) const;
    template <class... Arguments>
    QVariant Call(const char* function, const Arguments&... arguments) const {
        return CallWith(function, {QVariant(arguments)...});
    }
    // An owner has one handler for each signal: a second call replaces the first, so refilled rows don't pile up.
    void On(const char* signal, Owner* owner, std::function<void(const QVariantList&)> handler) const;

private:
    Behaviour* AttachedBehaviour() const;
    std::vector<Behaviour*> AttachedBehavioursBelow() const;
    QVariant CallWith(const char* function, QVariantList arguments) const;

    QPointer<QObject> _item;
};
