#pragma once

#include "engine/widgets/Displays.h"

#include <QPointF>

// Setting a control's value from code calls its OnChanged handlers at once, if the value changed.
class Control : public Widget {
public:
    using Widget::Widget;

    // A control that is not interactable looks disabled and swallows presses.
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
    bool IsInteractable() const { return Get("interactable").toBool(); }
};

// Button, IconButton, CardButton, Tappable and Blocker.
class Button : public Control {
public:
    using Control::Control;

    template <class O, class F>
    void OnClick(O* owner, F handler) const {
        Listen<>("clicked", owner, handler);
    }

    void SetDisable(bool disabled) const { SetInteractable(!disabled); }
    bool IsDisable() const { return !IsInteractable(); }
    Label Caption() const { return Part("label"); }
    void SetIcon(const QString& name) const { Set("icon", name); }
};

// Toggle, Switch, CheckBox, Radio, Chip, Segment, Tab and NavTab. OnClick reports taps only, after OnChanged.
class Toggle : public Button {
public:
    using Button::Button;

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<bool>("changed", owner, handler);
    }

    void SetOn(bool on) const { Set("checked", on); }
    bool IsOn() const { return Get("checked").toBool(); }
};

// ToggleGroup, Segments, TabBar and NavBar. Toggles count in template order, hidden ones too; -1 is none.
// When the choice moves, the old toggle reports first, then the group, then the new toggle.
class ToggleGroup : public Widget {
public:
    using Widget::Widget;

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<int>("selected", owner, handler);
    }

    void Select(int index) const { Call("select", index); }
    int Selected() const;
};

// InputField and TextArea.
class InputField : public Control {
public:
    using Control::Control;

    // Decimal takes two places at most, as money has; Amount also takes the commas that group its digits, and any
    // decimals. Password and Pin are masked.
    enum class Content {
        AnyText = 0,
        Integer = 2,
        Decimal = 3,
        Alphanumeric = 4,
        Email = 6,
        Password = 7,
        Pin = 8,
        Amount = 9
    };

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<QString>("changed", owner, handler);
    }
    // Return.
    template <class O, class F>
    void OnSubmit(O* owner, F handler) const {
        Listen<QString>("submitted", owner, handler);
    }
    // Return, or the focus leaving.
    template <class O, class F>
    void OnEndEdit(O* owner, F handler) const {
        Listen<QString>("editingEnded", owner, handler);
    }

    void SetText(const QString& text) const { Set("text", text); }
    QString Text() const { return Get("text").toString(); }
    Label Placeholder() const { return Part("hint"); }
    // In characters; 0 is no limit.
    void SetLimit(int limit) const { Set("limit", limit); }
    void SetContent(Content content) const { Set("contentType", static_cast<int>(content)); }
    void SetMasked(bool masked) const { Set("masked", masked); }
    // Outlines the field in red.
    void SetInvalid(bool invalid) const { Set("invalid", invalid); }
    void Focus() const { Call("focusEditor"); }
    bool IsFocused() const { return Part("editor").Get("activeFocus").toBool(); }
};

// To choose money, let the slider count steps (SetSteps, Step) and work out the amount in integers.
class Slider : public Control {
public:
    using Control::Control;

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<double>("changed", owner, handler);
    }
    template <class O, class F>
    void OnRelease(O* owner, F handler) const {
        Listen<>("released", owner, handler);
    }

    // Values are `least` plus a multiple of `step`, or `most`; a step of 0 is continuous.
    void SetRange(double least, double most, double step = 0) const { Call("setRange", least, most, step); }
    void SetValue(double value) const { Call("setValue", value); }
    double Value() const { return Get("value").toDouble(); }
    double Min() const { return Get("from").toDouble(); }
    double Max() const { return Get("to").toDouble(); }

    // Whole values from 0 to `last`.
    void SetSteps(int64_t last) const { SetRange(0, static_cast<double>(last), 1); }
    void SetStep(int64_t step) const { SetValue(static_cast<double>(step)); }
    int64_t Step() const { return qRound64(Value()); }
};

class RangeSlider : public Control {
public:
    using Control::Control;

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<double, double>("changed", owner, handler);
    }
    template <class O, class F>
    void OnRelease(O* owner, F handler) const {
        Listen<>("released", owner, handler);
    }

    void SetRange(double least, double most, double step = 0) const { Call("setRange", least, most, step); }
    void SetValues(double low, double high) const { Call("setValues", low, high); }
    double Low() const { return Get("low").toDouble(); }
    double High() const { return Get("high").toDouble(); }
};

class Dropdown : public Control {
public:
    using Control::Control;

    template <class O, class F>
    void OnChanged(O* owner, F handler) const {
        Listen<int>("changed", owner, handler);
    }
    // Every tap on an option, also on the one already chosen; after OnChanged.
    template <class O, class F>
    void OnPick(O* owner, F handler) const {
        Listen<int>("picked", owner, handler);
    }

    void SetOptions(const QStringList& texts) const { Call("showTexts", texts); }
    void SetOptionTerms(const QStringList& keys) const { Call("showTerms", keys); }
    void Select(int index) const { Set("index", index); }
    int Selected() const { return Get("index").toInt(); }
    QString Text() const { return Part("label").Get("text").toString(); }
    void SetOpen(bool open) const { Set("open", open); }
    Icon Arrow() const { return Part("arrow"); }
};

// Points are in the area's own coordinates. A press that became a drag is no click.
class TouchArea : public Widget {
public:
    using Widget::Widget;

    template <class O, class F>
    void OnDown(O* owner, F handler) const {
        Listen<QPointF>("down", owner, handler);
    }
    template <class O, class F>
    void OnUp(O* owner, F handler) const {
        Listen<QPointF>("up", owner, handler);
    }
    template <class O, class F>
    void OnClick(O* owner, F handler) const {
        Listen<>("clicked", owner, handler);
    }
    template <class O, class F>
    void OnBeginDrag(O* owner, F handler) const {
        Listen<QPointF>("dragBegan", owner, handler);
    }
    // Where the pointer is, and how far it moved since the last call.
    template <class O, class F>
    void OnDrag(O* owner, F handler) const {
        Listen<QPointF, QPointF>("dragged", owner, handler);
    }
    template <class O, class F>
    void OnEndDrag(O* owner, F handler) const {
        Listen<QPointF>("dragEnded", owner, handler);
    }
    // In notches, positive away from the player. From then on the wheel no longer reaches what lies underneath.
    template <class O, class F>
    void OnWheel(O* owner, F handler) const {
        Set("takesWheel", true);
        Listen<double>("wheeled", owner, handler);
    }
    template <class O, class F>
    void OnHover(O* owner, F handler) const {
        Listen<bool>("hover", owner, handler);
    }

    bool IsPressed() const { return Get("pressed").toBool(); }
};
