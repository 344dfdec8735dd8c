#pragma once

#include "engine/Node.h"
#include "engine/Owner.h"

#include <functional>
#include <memory>
#include <vector>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

// Eases a progress of 0 to 1.
double Eased(Ease ease, double progress);

struct RunningTween;

// A motion, or a sequence of them, made by Owner::Animate. Steps run together until a Then; each takes its start
// value when it begins. It ends with its owner or its node, and goes on while they are merely inactive.
//
//     Animate(card).MoveTo(seat.Position(), 0.25).ScaleTo(1, 0.25).Then().FadeTo(0, 0.5).OnComplete([this] { ... });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

    // Places as in Node: on the surface, from the parent's centre, from the template's place.
    Tween MoveTo(QPointF position, double seconds, Ease ease = Ease::OutQuad) const;
    Tween LocalMoveTo(QPointF position, double seconds, Ease ease = Ease::OutQuad) const;
    Tween OffsetTo(QPointF offset, double seconds, Ease ease = Ease::OutQuad) const;
    // From where the node is, through the points, at an even pace.
    Tween MoveAlong(std::vector<QPointF> path, double seconds, Ease ease = Ease::OutQuad) const;
    Tween ScaleTo(double scale, double seconds, Ease ease = Ease::OutQuad) const;
    Tween FadeTo(double alpha, double seconds, Ease ease = Ease::OutQuad) const;
    Tween RotateTo(double degrees, double seconds, Ease ease = Ease::OutQuad) const;
    Tween Value(double from, double to, double seconds, Ease ease, std::function<void(double)> step) const;

    // The steps that follow start when those before have ended.
    Tween Then() const;
    Tween Delay(double seconds) const;
    Tween Call(std::function<void()> call) const;
    // The steps that follow move another node.
    Tween On(const Node& node) const;
    // Starts again at its end, until stopped.
    Tween Loop() const;
    Tween OnComplete(std::function<void()> completion) const;

    bool IsPlaying() const;
    // Leaves the node where it is; the completion does not run.
    void Stop() const;

    // Awaiting resumes when the tween has ended or was stopped.
    bool await_ready() const { return !IsPlaying(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

private:
    using Apply = std::function<void(double progress)>;
    Tween Add(double seconds, Ease ease, std::function<Apply(const Node&)> begin) const;
    template <class T>
    Tween AddProperty(T (Node::*get)() const, void (Node::*set)(T) const, T to, double seconds, Ease ease) const;

    std::weak_ptr<RunningTween> _tween;
};

// For Owner, Node and the frame loop.
namespace Tweens {
Tween Start(Guard owner, const Node& node);
void StopAll(const Node& node);
void RunFrame();
bool AnyPlaying();
// Puts what moves within a part that has just come to be drawn where it is now: steps out of sight leave out their
// frames until then. What lies within something else still not drawn, such as another table behind, waits for its own.
void ShowCurrent(const Node& part);
} // namespace Tweens
