// Node's way to what a template declares by name: properties, functions, signals and clips.

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/Stage.h"

#include <QJSValue>
#include <QMetaMethod>
#include <QQmlProperty>
#include <QQuickItem>

// Qt has no public way to seek a QML animation, and this header is written for a build with Qt's keywords.
#define emit
#include <private/qquickanimation_p.h>
#undef emit

namespace {

using Handler = std::function<void(const QVariantList&)>;

// QML hands a `var` over as a QJSValue, which toVariant turns into an ordinary list, map or
// number. Anything else passes unchanged.
QVariant Plain(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

void WarnUnknown(const QObject* object, const char* kind, const QString& name) {
    qWarning("%s (%s) has no %s %s", qPrintable(object->objectName()), object->metaObject()->className(), kind,
             qPrintable(name));
}

// The most derived method of that name; a negative count takes any.
QMetaMethod FindMethod(const QObject* object, const char* name, qsizetype argumentCount) {
    const QMetaObject* meta = object->metaObject();
    // Indices rise from base class to derived class, so walking down from the end meets a
    // redeclared method before the one it hides.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        // Default arguments show up as cloned entries with fewer parameters. An exact count may
        // match a clone, so a call can leave those arguments out; a negative count gets the full
        // signature.
        if (method.name() == name && (argumentCount < 0 ? !(method.attributes() & QMetaMethod::Cloned)
                                                        : method.parameterCount() == argumentCount))
            return method;
    }
    return {};
}

// Receives one signal of any signature. It has no moc'd slots: it answers the first method index past QObject's.
class Relay final : public QObject {
public:
    // Makes handler the owner's only one for the signal; an empty handler removes it.
    static void Connect(QObject* sender, const QMetaMethod& signal, Owner* owner, Handler handler) {
        // Relays are children of the sender, so a scan finds them and they are destroyed with it.
        // The owner's own relay wins over a vacated one met earlier; otherwise the old handler
        // would keep firing beside the new one.
        Relay* relay = nullptr;
        for (QObject* child : sender->children())
            if (auto* other = dynamic_cast<Relay*>(child);
                other && other->_signal == signal && (other->_owner == owner || !other->_owner))
                if (!relay || other->_owner)
                    relay = other;
        if (!relay)
            relay = new Relay(sender, signal);
        relay->_owner = owner;
        relay->_handler = std::move(handler);
    }

    // Clears the owners and keeps the relays for Connect to fill again. PlayClip calls this from
    // inside a relay's handler, where deleting that relay would destroy an object still in use.
    static void DisconnectAll(const QObject* sender) {
        for (QObject* child : sender->children())
            if (auto* relay = dynamic_cast<Relay*>(child))
                relay->_owner = nullptr;
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        // The base class takes its own N method indices off the id and returns the rest. The
        // constructor connects to index N, so a delivered signal arrives here as 0.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        // Items still signal while the window is taken apart, when their owners must no longer touch it.
        if (!Stage::IsOpen())
            return -1;
        Behaviours::SettleActivity();
        if (_owner && _handler) {
            // A copy: the handler may replace itself.
            const Handler handler = _handler;
            handler(Unpack(arguments));
        }
        return -1;
    }

private:
    Relay(QObject* sender, const QMetaMethod& signal) : QObject(sender), _signal(signal) {
        // Must be direct: the argument pointers belong to the emitting call, and Unpack reads them
        // before it returns.
        QMetaObject::connect(sender, signal.methodIndex(), this, staticMetaObject.methodCount(), Qt::DirectConnection);
    }

    QVariantList Unpack(void** arguments) const {
        QVariantList values;
        // arguments[0] is the place for a return value, so parameter 0 is at arguments[1].
        for (int i = 0; i < _signal.parameterCount(); ++i) {
            const QMetaType type = _signal.parameterMetaType(i);
            const void* argument = arguments[i + 1];
            values += Plain(type == QMetaType::fromType<QVariant>() ? *static_cast<const QVariant*>(argument)
                                                                    : QVariant(type, argument));
        }
        return values;
    }

    QMetaMethod _signal;
    // Expires with the owner, after which the relay stays silent. A null owner has the same
    // effect: the handler is stored but never run.
    Weak<Owner> _owner;
    Handler _handler;
};

QObject* FindClip(const QObject* item, const QString& name) {
    if (item)
        for (QObject* child : item->findChildren<QObject*>(name))
            if (child->inherits("QQuickAbstractAnimation"))
                return child;
    return nullptr;
}

} // namespace

// Looks up the whole string, so a dotted name such as font.pixelSize is not found here, though Get
// and Set resolve it.
bool Node::Has(const char* property) const {
    return _item && _item->metaObject()->indexOfProperty(property) >= 0;
}

QVariant Node::Get(const char* property) const {
    if (!_item)
        return {};
    const QQmlProperty found(_item, QString::fromLatin1(property));
    if (!found.isValid())
        WarnUnknown(_item, "property", property);
    return Plain(found.read());
}

void Node::Set(const char* property, const QVariant& value) const {
    if (!_item)
        return;
    if (!QQmlProperty(_item, QString::fromLatin1(property), qmlContext(_item)).write(value))
        WarnUnknown(_item, "property that takes this value:", property);
    Behaviours::SettleActivity();
}

QVariant Node::CallWith(const char* function, QVariantList arguments) const {
    if (!_item)
        return {};
    const QMetaMethod method = FindMethod(_item, function, arguments.size());
    if (!method.isValid()) {
        WarnUnknown(_item, "function", function);
        return {};
    }
    // Makes one entry of the metacall array: the result first, then the arguments. The entries
    // point into `result` and `arguments`, so neither may be resized before the call returns.
    const auto slot = [](QVariant& value, QMetaType type) -> void* {
        if (type == QMetaType::fromType<QVariant>())
            return &value;
        if (type == QMetaType::fromType<void>())
            return nullptr;
        // A failed conversion falls back to the type's default: "abc" for an int becomes 0. The
        // still empty result gets its storage this way.
        if (!value.convert(type))
            value = QVariant(type);
        return value.data();
    };
    QVariant result;
    std::vector<void*> pointers{slot(result, method.returnMetaType())};
    for (int i = 0; i < arguments.size(); ++i)
        pointers.push_back(slot(arguments[i], method.parameterMetaType(i)));
    QMetaObject::metacall(_item, QMetaObject::InvokeMetaMethod, method.methodIndex(), pointers.data());
    Behaviours::SettleActivity();
    return Plain(result);
}

void Node::On(const char* signal, Owner* owner, Handler handler) const {
    if (!_item)
        return;
    if (const QMetaMethod method = FindMethod(_item, signal, -1); method.methodType() == QMetaMethod::Signal)
        Relay::Connect(_item, method, owner, std::move(handler));
    else
        WarnUnknown(_item, "signal", signal);
}

void Node::PlayClip(const QString& name, Owner* owner, std::function<void()> onEnd) const {
    QObject* clip = FindClip(_item, name);
    if (!clip) {
        if (_item)
            WarnUnknown(_item, "clip", name);
        return;
    }
    // Drops the handlers of an earlier playback, which would otherwise run at the end of this one.
    StopClip(name);
    if (owner && onEnd)
        Relay::Connect(clip, FindMethod(clip, "finished", 0), owner, [clip, onEnd](const QVariantList&) {
            // Comes before onEnd, which may play the same clip again: clearing afterwards would
            // remove its new handler.
            Relay::DisconnectAll(clip);
            onEnd();
        });
    QMetaObject::invokeMethod(clip, "start");
    Behaviours::SettleActivity();
}

void Node::StopClip(const QString& name) const {
    if (QObject* clip = FindClip(_item, name)) {
        Relay::DisconnectAll(clip);
        QMetaObject::invokeMethod(clip, "stop");
    }
}

// Starts the clip only to have a job to seek, then stops it, which leaves the properties at the
// values reached. For a 400 ms clip at progress 0.25 it seeks to 100 ms and returns 0.4.
double Node::PoseClip(const QString& name, double progress) const {
    auto* clip = static_cast<QQuickAbstractAnimation*>(FindClip(_item, name));
    if (!clip)
        return 0;
    StopClip(name);
    clip->start();
    QAbstractAnimationJob* job = clip->qtAnimation();
    // An undetermined duration is reported as -1 and counts as 0.
    const int length = job ? std::max(job->duration(), 0) : 0;
    if (clip->isRunning())
        job->setCurrentTime(qRound(length * progress));
    clip->stop();
    Behaviours::SettleActivity();
    return length / 1000.0;
}

bool Node::IsClipPlaying(const QString& name) const {
    const QObject* clip = FindClip(_item, name);
    return clip && clip->property("running").toBool();
}

bool Node::HasClip(const QString& name) const {
    return FindClip(_item, name) != nullptr;
}
