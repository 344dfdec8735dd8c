#include "engine/Behaviour.h"

#include <QHash>
#include <QQuickItem>
#include <algorithm>
#include <deque>

namespace {

struct World {
    QHash<QString, Behaviours::Factory> factories;
    std::vector<std::unique_ptr<Behaviour>> all;
    QHash<const QObject*, Behaviour*> byItem;
    std::deque<Weak<Behaviour>> activityChanged;
    std::vector<Node> doomedNodes;
    // Behaviours whose item QML itself destroyed, and managers that asked to go.
    std::vector<Weak<Behaviour>> orphans;
    // The behaviours that may still have a hook to run, in the order of `all`: one that has started and whose four
    // hooks have all turned out empty is left out. Made again when a behaviour has gone, or has turned out so.
    std::vector<Behaviour*> hooked;
    bool hookedStale = false;
    double fixedTimeDue = 0;
};

// Never destroyed: managers live until the process ends, and none has to outlast another's destructor.
World& TheWorld() {
    static auto& world = *new World;
    return world;
}

constexpr char DoomedProperty[] = "_doomed";

// The named items that a behaviour's fields may take: nested behaviours are offered, but not what is inside them.
void CollectNamed(const QQuickItem* parent, std::vector<QQuickItem*>& named) {
    for (QQuickItem* child : parent->childItems()) {
        if (!child->objectName().isEmpty())
            named.push_back(child);
        if (!TheWorld().byItem.contains(child))
            CollectNamed(child, named);
    }
}

} // namespace

bool Behaviour::IsActive() const {
    return !_retired && (_isManager || _root.IsActive());
}

void Behaviour::Destroy() {
    _doomed = true;
    if (_root)
        _root.Destroy();
    else
        TheWorld().orphans.push_back(this);
}

bool Behaviours::Register(const char* name, Factory factory) {
    TheWorld().factories.insert(QString::fromLatin1(name), factory);
    return true;
}

void Behaviours::AddManager(std::unique_ptr<Behaviour> manager) {
    manager->_isManager = true;
    TheWorld().hooked.push_back(manager.get());
    TheWorld().all.push_back(std::move(manager));
    Wake({TheWorld().all.back().get()});
}

void Behaviours::Attach(const Node& root) {
    if (!root)
        return;
    std::vector<Behaviour*> created;
    Create(root, created);
    for (Behaviour* behaviour : created)
        BindFields(*behaviour);
    Wake(created);
}

void Behaviours::Create(const Node& node, std::vector<Behaviour*>& created) {
    World& world = TheWorld();
    QQuickItem* item = node.Item();
    for (QQuickItem* child : item->childItems())
        Create(Node(child), created);

    const QString name = item->property("behaviour").toString();
    if (name.isEmpty() || world.byItem.contains(item))
        return;
    const Factory factory = world.factories.value(name);
    if (!factory) {
        qWarning("No behaviour is registered as %s", qPrintable(name));
        return;
    }
    Behaviour* behaviour = world.all.emplace_back(factory()).get();
    world.hooked.push_back(behaviour);
    behaviour->_root = node;
    world.byItem.insert(item, behaviour);
    created.push_back(behaviour);

    // Qt reports visibility in the middle of walking the tree, where a hook must not change it.
    const Weak<Behaviour> weak = behaviour;
    QObject::connect(item, &QQuickItem::visibleChanged, [weak] { TheWorld().activityChanged.push_back(weak); });
    QObject::connect(item, &QObject::destroyed, [weak, item] {
        TheWorld().byItem.remove(item);
        if (weak)
            TheWorld().orphans.push_back(weak);
    });
}

void Behaviours::BindFields(Behaviour& behaviour) {
    using enum Behaviour::FieldKind;
    if (behaviour._fields.empty())
        return;
    std::vector<QQuickItem*> named;
    CollectNamed(behaviour._root.Item(), named);
    named.push_back(behaviour._root.Item());

    for (const auto& field : std::exchange(behaviour._fields, {})) {
        const QLatin1String name(field.name);
        bool bound = false;
        for (QQuickItem* item : named) {
            if (item->objectName() != name)
                continue;
            bound = field.assign(field.storage, Node(item));
            if (!bound || field.kind != Many)
                break;
        }
        if (!bound && field.kind != Optional)
            qWarning("%s: the template has no fitting item named %s",
                     qPrintable(behaviour._root.Get("behaviour").toString()), field.name);
    }
}

void Behaviours::Wake(const std::vector<Behaviour*>& created) {
    for (Behaviour* behaviour : created)
        behaviour->Awake();
    for (Behaviour* behaviour : created)
        behaviour->_awake = true;
    for (Behaviour* behaviour : created)
        SetEnabled(*behaviour, behaviour->IsActive());
}

void Behaviours::SetEnabled(Behaviour& behaviour, bool enabled) {
    if (!enabled)
        behaviour.StopAllRoutines();
    if (!behaviour._awake || behaviour._enabled == enabled)
        return;
    behaviour._enabled = enabled;
    if (enabled)
        behaviour.OnEnable();
    else
        behaviour.OnDisable();
}

Behaviour* Behaviours::Of(const Node& node) {
    return TheWorld().byItem.value(node.Item());
}

void Behaviours::DestroyLater(const Node& node) {
    if (!node || IsDoomed(node))
        return;
    node.Item()->setProperty(DoomedProperty, true);
    for (Behaviour* behaviour : node.GetBehavioursInChildren<Behaviour>())
        behaviour->_doomed = true;
    TheWorld().doomedNodes.push_back(node);
}

bool Behaviours::IsDoomed(const Node& node) {
    return node && node.Item()->property(DoomedProperty).toBool();
}

void Behaviours::SettleActivity() {
    auto& changed = TheWorld().activityChanged;
    while (!changed.empty()) {
        Behaviour* behaviour = changed.front();
        changed.pop_front();
        if (behaviour)
            SetEnabled(*behaviour, behaviour->IsActive());
    }
}

std::vector<Behaviour*>& Behaviours::Hooked() {
    World& world = TheWorld();
    if (std::exchange(world.hookedStale, false)) {
        world.hooked.clear();
        for (const auto& behaviour : world.all)
            if (!behaviour->_started || behaviour->_emptyHooks != Behaviour::AllHooks)
                world.hooked.push_back(behaviour.get());
    }
    return world.hooked;
}

void Behaviours::RunHook(void (Behaviour::*hook)(), uint8_t bit) {
    World& world = TheWorld();
    auto& hooked = Hooked();
    // By index: a hook may create behaviours. None is removed before the frame's end.
    for (size_t i = 0; i < hooked.size(); ++i) {
        Behaviour& behaviour = *hooked[i];
        if (behaviour._enabled && !std::exchange(behaviour._started, true))
            behaviour.Start();
        if (behaviour._enabled && !(behaviour._emptyHooks & bit)) {
            (behaviour.*hook)();
            world.hookedStale = world.hookedStale || behaviour._emptyHooks == Behaviour::AllHooks;
        }
    }
}

void Behaviours::RunUpdates() {
    SettleActivity();
    RunHook(&Behaviour::EarlyUpdate, Behaviour::EarlyHook);
    double& due = TheWorld().fixedTimeDue;
    for (due += Clock::Delta(); due >= Clock::FixedStep; due -= Clock::FixedStep)
        RunHook(&Behaviour::FixedUpdate, Behaviour::FixedHook);
    RunHook(&Behaviour::Update, Behaviour::UpdateHook);
}

double Behaviours::StepsDue() {
    double due = Behaviour::OnlyOnEvents;
    for (const Behaviour* behaviour : Hooked()) {
        if (!behaviour->_enabled || behaviour->_emptyHooks == Behaviour::AllHooks)
            continue;
        // Its start is due, and with it the first call of each step, which may find it empty.
        if (!behaviour->_started)
            return Behaviour::Polling;
        const double its = behaviour->StepsDue();
        if (its == Behaviour::Polling)
            return Behaviour::Polling;
        due = std::min(due, its);
    }
    return due;
}

void Behaviours::RunLateUpdates() {
    RunHook(&Behaviour::LateUpdate, Behaviour::LateHook);
}

void Behaviours::Retire(const std::vector<Behaviour*>& behaviours) {
    std::vector<Behaviour*> leaving;
    for (Behaviour* behaviour : behaviours)
        if (behaviour && !std::exchange(behaviour->_retired, true))
            leaving.push_back(behaviour);
    // Pass by pass, so that every hook still finds the others of its template.
    for (Behaviour* behaviour : leaving)
        SetEnabled(*behaviour, false);
    for (Behaviour* behaviour : leaving)
        behaviour->OnDestroy();
    for (Behaviour* behaviour : leaving) {
        behaviour->EndLife();
        TheWorld().byItem.remove(behaviour->_root.Item());
    }
}

void Behaviours::RunDestruction() {
    World& world = TheWorld();
    if (world.doomedNodes.empty() && world.orphans.empty())
        return;
    while (!world.doomedNodes.empty() || !world.orphans.empty()) {
        for (const Node& node : std::exchange(world.doomedNodes, {})) {
            Retire(node.GetBehavioursInChildren<Behaviour>());
            delete node.Item();
        }
        for (Behaviour* orphan : std::exchange(world.orphans, {}))
            Retire({orphan});
    }
    // Out of the list first: a destructor may create a manager.
    std::vector<std::unique_ptr<Behaviour>> retired;
    for (auto& behaviour : world.all)
        if (behaviour->_retired)
            retired.push_back(std::move(behaviour));
    std::erase(world.all, nullptr);
    world.hookedStale = true;
}

void Behaviours::NotifyPause(bool paused) {
    auto& all = TheWorld().all;
    for (size_t i = 0, count = all.size(); i < count; ++i)
        if (all[i]->_enabled)
            all[i]->OnApplicationPause(paused);
}

void Behaviours::NotifyQuit() {
    auto& all = TheWorld().all;
    for (size_t i = 0, count = all.size(); i < count; ++i)
        if (all[i]->_enabled)
            all[i]->OnApplicationQuit();
    // The window is about to go, and nothing of it may call back.
    for (const auto& behaviour : all) {
        behaviour->_enabled = false;
        behaviour->_awake = false;
    }
}
