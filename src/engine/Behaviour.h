#pragma once

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Owner.h"

#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

// The logic of a template item that says `behaviour: "ClassName"`, or of a manager, which has no item.
//
//     class GuidePopup final : public Behaviour {
//         UI_FIELD(Label, _textTitle);    // the item named "_textTitle"
//         UI_FIELD(CardBase, _card);      // the behaviour of the item named "_card", as a Weak<CardBase>
//         UI_FIELDS(Button, _buttonKey);  // every item named "_buttonKey", in template order, as a vector
//         UI_OPTIONAL(Image, _imageMark); // may be missing from the template
//     };
//     REGISTER_BEHAVIOUR(GuidePopup);     // in the .cpp
//
// Fields look below the behaviour's own item, and not inside nested behaviours. When a template is made, all its
// fields are bound, then every Awake runs (active or not, children before parents), then OnEnable of the active ones.
class Behaviour : public Owner {
public:
    static constexpr double Polling = -1;
    static constexpr double OnlyOnEvents = std::numeric_limits<double>::infinity();

    const Node& Root() const { return _root; }
    // Follows the parents too. A manager is always active.
    bool IsActive() const;
    void SetActive(bool active) const { _root.SetActive(active); }
    // Destroys the item with all below it, at the frame's end.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    // The steps of a frame, in order; only while active. EarlyUpdate is the network's, LateUpdate the commands'.
    // A step that is not overridden marks itself the first time, and is not called again.
    virtual void EarlyUpdate() { _emptyHooks |= EarlyHook; }
    virtual void FixedUpdate() { _emptyHooks |= FixedHook; }
    virtual void Update() { _emptyHooks |= UpdateHook; }
    virtual void LateUpdate() { _emptyHooks |= LateHook; }
    // For the frame loop's rest: the time (Clock::Time) at which the steps above next have work of their own. Polling,
    // the default, keeps the loop looking a few times a second; OnlyOnEvents is for steps that react only to what
    // wakes the loop anyway: input, packets, a timer.
    virtual double StepsDue() const { return Polling; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Also runs before OnDestroy. The behaviour's routines have been stopped.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    enum class FieldKind { Required, Optional, Many };

    template <class T>
    using Field = std::conditional_t<std::is_base_of_v<Node, T>, T, Weak<T>>;

    // For the UI_FIELD macros.
    template <class T, class Storage>
    Storage DeclareField(const char* name, FieldKind kind, Storage* storage) {
        _fields.push_back({name, kind, storage, [](void* target, const Node& node) {
                               Field<T> value;
                               if constexpr (std::is_base_of_v<Node, T>)
                                   value = node.As<T>();
                               else
                                   value = node.GetBehaviour<T>();
                               if constexpr (std::is_same_v<Storage, Field<T>>)
                                   *static_cast<Storage*>(target) = value;
                               else
                                   static_cast<Storage*>(target)->push_back(value);
                               return static_cast<bool>(value);
                           }});
        return {};
    }

private:
    friend class Behaviours;

    struct FieldBinding {
        const char* name;
        FieldKind kind;
        void* storage;
        bool (*assign)(void* storage, const Node& node);
    };

    bool CanStartRoutines() const final { return IsActive(); }

    Node _root;
    std::vector<FieldBinding> _fields;
    bool _isManager = false;
    bool _awake = false;
    bool _enabled = false;
    bool _started = false;
    bool _doomed = false;
    bool _retired = false;
    enum : uint8_t { EarlyHook = 1, FixedHook = 2, UpdateHook = 4, LateHook = 8, AllHooks = 15 };
    uint8_t _emptyHooks = 0;
};

// Creates, runs and destroys behaviours.
class Behaviours {
public:
    using Factory = std::unique_ptr<Behaviour> (*)();
    static bool Register(const char* name, Factory factory);

    // Takes a behaviour that has no item and lives for the whole run, and runs its Awake and OnEnable.
    static void AddManager(std::unique_ptr<Behaviour> manager);
    // Gives their behaviours to the items of a new tree.
    static void Attach(const Node& root);

    // The rest is for the engine itself.
    static Behaviour* Of(const Node& node);
    static void DestroyLater(const Node& node);
    static bool IsDoomed(const Node& node);
    // Runs the enable and disable hooks that changes of visibility have left due.
    static void SettleActivity();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void NotifyPause(bool paused);
    // The earliest StepsDue of the active behaviours whose steps are not all empty: Polling if one polls, OnlyOnEvents
    // if none has work to come.
    static double StepsDue();
    static void NotifyQuit();

private:
    static void Create(const Node& node, std::vector<Behaviour*>& created);
    static void BindFields(Behaviour& behaviour);
    static void Wake(const std::vector<Behaviour*>& created);
    static void SetEnabled(Behaviour& behaviour, bool enabled);
    static std::vector<Behaviour*>& Hooked();
    static void RunHook(void (Behaviour::*hook)(), uint8_t bit);
    static void Retire(const std::vector<Behaviour*>& behaviours);
};

#define UI_FIELD(Type, name) Field<Type> name = DeclareField<Type>(#name, FieldKind::Required, &name)
#define UI_OPTIONAL(Type, name) Field<Type> name = DeclareField<Type>(#name, FieldKind::Optional, &name)
#define UI_FIELDS(Type, name) std::vector<Field<Type>> name = DeclareField<Type>(#name, FieldKind::Many, &name)

#define REGISTER_BEHAVIOUR(Class)                                                                                      \
    [[maybe_unused]] static const bool registered##Class =                                                             \
        Behaviours::Register(#Class, []() -> std::unique_ptr<Behaviour> { return std::make_unique<Class>(); })
