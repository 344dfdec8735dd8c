/*
 * Plays sequences of timed steps on nodes. The chained calls on a Tween append steps to a shared
 * RunningTween, and each frame RunFrame passes the playing ones to Advance, which begins the steps
 * that are due and applies their eased progress. The list in All keeps the tweens alive, while a
 * Tween holds only a weak pointer, so calls on one that has ended and gone do nothing. Stopping
 * only sets a flag; RunFrame alone takes tweens off the list, after the callbacks of that frame
 * have run.
 */
#include "engine/Tween.h"

#include "engine/Clock.h"
#include "engine/Undrawn.h"

#include <QEasingCurve>
#include <QLineF>
#include <QQuickItem>
#include <algorithm>
#include <deque>
#include <private/qquickitem_p.h>
#include <unordered_map>

struct RunningTween {
    using Apply = std::function<void(double)>;

    // Start is counted in seconds from the start of the tween. When the step is due, begin reads
    // the starting value and returns apply, which then sets the value for a given progress.
    struct Step {
        Node target;
        double start;
        double seconds;
        Ease ease;
        std::function<Apply(const Node&)> begin;
        Apply apply;
        bool done = false;
    };

    // Looks at the node the tween was started on, not at the targets of its steps.
    bool IsPlaying() const { return !stopped && owner && node; }

    Guard owner;
    Node node;
    Node target;
    // A deque: a step's callback may add steps.
    std::deque<Step> steps;
    // New steps start at groupStart, and length is the latest end so far. Steps of 0.25 and 0.5
    // both start at 0 and make length 0.5; Then moves groupStart to 0.5, and a further step of 0.5
    // makes length 1.
    double groupStart = 0;
    double length = 0;
    double elapsed = 0;
    int64_t startFrame = 0;
    bool loop = false;
    bool stopped = false;
    std::function<void()> completion;
};

namespace {

std::vector<std::shared_ptr<RunningTween>>& All() {
    // Never destroyed, so no callback held by a tween is torn down among other statics at program
    // exit.
    static auto& all = *new std::vector<std::shared_ptr<RunningTween>>;
    return all;
}

// The path needs at least one point. For (0,0), (30,0), (30,40) and progress 0.5, left is 35 of
// 70: the first leg uses 30, and 5 / 40 of the second gives (30,5). Legs of no length are skipped,
// since they would divide by zero. An easing that overshoots 1 runs on beyond the last leg, and
// exactly 1 gives the last point itself.
QPointF PointAlong(const std::vector<QPointF>& path, double progress) {
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += QLineF(path[i - 1], path[i]).length();
    double left = length * progress;
    for (size_t i = 1; i < path.size() && progress != 1; ++i) {
        const QLineF leg(path[i - 1], path[i]);
        if (leg.length() > 0 && (left <= leg.length() || i + 1 == path.size()))
            return leg.pointAt(left / leg.length());
        left -= leg.length();
    }
    return path.back();
}

// Within something that is not drawn, such as a table behind another. What one frame found is kept in `known`: a
// table's tweens share their parents.
bool OutOfSight(const Node& node, std::unordered_map<const QQuickItem*, bool>& known) {
    return Undrawn::IsWithin(node.Item(), known);
}

double Progress(const RunningTween& tween, const RunningTween::Step& step) {
    // A finished step lands exactly on its end value. This also keeps a step of zero seconds from
    // dividing by zero, as it is done the first time it is due.
    return step.done ? 1 : Eased(step.ease, (tween.elapsed - step.start) / step.seconds);
}

// A step out of sight begins and ends when it would, and leaves out the frames between: nobody sees them.
void Advance(RunningTween& tween, std::unordered_map<const QQuickItem*, bool>& known) {
    tween.elapsed += Clock::Delta();
    // Size and state are read anew each time round, because a callback may add steps or stop the
    // tween. Steps lie in order of their start, so when a long frame spans two groups, the first
    // is brought to its end before the second reads its starting value.
    for (size_t i = 0; i < tween.steps.size() && tween.IsPlaying(); ++i) {
        RunningTween::Step& step = tween.steps[i];
        if (step.done || tween.elapsed < step.start)
            continue;
        // Done even out of sight, so that the starting value is the one at the step's beginning.
        if (!step.apply)
            step.apply = step.begin(step.target);
        step.done = tween.elapsed >= step.start + step.seconds;
        if (step.done || !OutOfSight(step.target, known))
            step.apply(Progress(tween, step));
    }
    if (!tween.IsPlaying() || tween.elapsed < tween.length)
        return;
    if (tween.loop) {
        // Time beyond the end is dropped: 1.02 of a length of 1 goes back to 0. Each step begins
        // afresh and reads its starting value again, so a loop must bring its node back itself or
        // the next pass has nowhere to move.
        tween.elapsed = 0;
        for (RunningTween::Step& step : tween.steps) {
            step.apply = nullptr;
            step.done = false;
        }
        return;
    }
    // Set before the completion runs, so the tween already counts as ended inside it.
    tween.stopped = true;
    if (tween.completion)
        tween.completion();
}

} // namespace

double Eased(Ease ease, double progress) {
    using Curve = QEasingCurve;
    // Indexed by the value of Ease, so the order must match the enumerators. A new Ease needs its
    // curve at the same place.
    static const Curve curves[] = {Curve::Linear,   Curve::InSine,    Curve::OutSine,   Curve::InOutSine,
                                   Curve::InQuad,   Curve::OutQuad,   Curve::InOutQuad, Curve::InCubic,
                                   Curve::OutCubic, Curve::InExpo,    Curve::OutExpo,   Curve::InBack,
                                   Curve::OutBack,  Curve::OutBounce, Curve::OutElastic};
    return curves[static_cast<size_t>(ease)].valueForProgress(progress);
}

Tween Tween::Add(double seconds, Ease ease, std::function<Apply(const Node&)> begin) const {
    if (const auto tween = _tween.lock()) {
        // A negative time counts as zero, which keeps length from falling behind the group's
        // start.
        seconds = std::max(seconds, 0.0);
        tween->steps.push_back({tween->target, tween->groupStart, seconds, ease, std::move(begin)});
        tween->length = std::max(tween->length, tween->groupStart + seconds);
    }
    return *this;
}

template <class T>
Tween Tween::AddProperty(T (Node::*get)() const, void (Node::*set)(T) const, T to, double seconds, Ease ease) const {
    return Add(seconds, ease, [=](const Node& node) -> Apply {
        // Progress may leave the range 0 to 1 with the Back and Elastic curves: from 0 to 100 at
        // 1.1 gives 110.
        return [=, from = (node.*get)()](double at) { (node.*set)(from * (1 - at) + to * at); };
    });
}

Tween Tween::MoveTo(QPointF position, double seconds, Ease ease) const {
    return AddProperty(&Node::Position, &Node::SetPosition, position, seconds, ease);
}

Tween Tween::LocalMoveTo(QPointF position, double seconds, Ease ease) const {
    return AddProperty(&Node::LocalPosition, &Node::SetLocalPosition, position, seconds, ease);
}

Tween Tween::OffsetTo(QPointF offset, double seconds, Ease ease) const {
    return AddProperty(&Node::Offset, &Node::SetOffset, offset, seconds, ease);
}

Tween Tween::MoveAlong(std::vector<QPointF> path, double seconds, Ease ease) const {
    return Add(seconds, ease, [path = std::move(path)](const Node& node) -> Apply {
        std::vector<QPointF> points{node.Position()};
        points.insert(points.end(), path.begin(), path.end());
        return [node, points](double at) { node.SetPosition(PointAlong(points, at)); };
    });
}

Tween Tween::ScaleTo(double scale, double seconds, Ease ease) const {
    return AddProperty(&Node::Scale, &Node::SetScale, scale, seconds, ease);
}

Tween Tween::FadeTo(double alpha, double seconds, Ease ease) const {
    return AddProperty(&Node::Alpha, &Node::SetAlpha, alpha, seconds, ease);
}

Tween Tween::RotateTo(double degrees, double seconds, Ease ease) const {
    return AddProperty(&Node::Rotation, &Node::SetRotation, degrees, seconds, ease);
}

// The node is not used here, yet the current target still counts: while it is out of sight, only
// the final value reaches the callback.
Tween Tween::Value(double from, double to, double seconds, Ease ease, std::function<void(double)> step) const {
    return Add(seconds, ease,
               [=](const Node&) -> Apply { return [=](double at) { step(from * (1 - at) + to * at); }; });
}

Tween Tween::Then() const {
    if (const auto tween = _tween.lock())
        tween->groupStart = tween->length;
    return *this;
}

Tween Tween::Delay(double seconds) const {
    // An empty step stretches the length, and the second Then moves the next group behind it.
    // After a group ending at 0.5, a delay of 0.2 puts the next at 0.7.
    return Then().Value(0, 1, seconds, Ease::Linear, [](double) {}).Then();
}

Tween Tween::Call(std::function<void()> call) const {
    // With zero seconds the step is done as soon as it is due, so the call runs once in each pass,
    // also out of sight. Steps added without a Then start at the same moment.
    return Then().Value(0, 1, 0, Ease::Linear, [call = std::move(call)](double) { call(); });
}

Tween Tween::On(const Node& node) const {
    if (const auto tween = _tween.lock())
        tween->target = node;
    return *this;
}

Tween Tween::Loop() const {
    if (const auto tween = _tween.lock())
        tween->loop = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> completion) const {
    // Replaces any earlier completion. A looping tween never reaches it.
    if (const auto tween = _tween.lock())
        tween->completion = std::move(completion);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto tween = _tween.lock();
    return tween && tween->IsPlaying();
}

void Tween::Stop() const {
    if (const auto tween = _tween.lock())
        tween->stopped = true;
}

void Tween::await_suspend(std::coroutine_handle<> waiting) const {
    Wait([tween = *this] { return !tween.IsPlaying(); }).await_suspend(waiting);
}

Tween Tweens::Start(Guard owner, const Node& node) {
    // A node has one playing tween at a time: the new one takes over, and the old one's completion
    // does not run.
    StopAll(node);
    const auto tween = std::make_shared<RunningTween>();
    tween->owner = std::move(owner);
    tween->node = tween->target = node;
    // RunFrame passes over a tween in the frame that made it, so that frame's time is not counted.
    tween->startFrame = Clock::FrameCount();
    All().push_back(tween);
    return Tween(tween);
}

void Tweens::StopAll(const Node& node) {
    for (const auto& tween : All())
        if (tween->node == node)
            tween->stopped = true;
}

bool Tweens::AnyPlaying() {
    return std::ranges::any_of(All(), [](const auto& tween) { return tween && tween->IsPlaying(); });
}

void Tweens::ShowCurrent(const Node& part) {
    const QQuickItem* shown = part.Item();
    if (!shown)
        return;
    const auto within = [shown](const QQuickItem* item) {
        for (; item; item = item->parentItem())
            if (item == shown)
                return true;
        return false;
    };
    std::unordered_map<const QQuickItem*, bool> known;
    auto& all = All();
    // By index, each held: a step's callback may start more tweens.
    for (size_t t = 0; t < all.size(); ++t) {
        const std::shared_ptr<RunningTween> tween = all[t];
        for (size_t i = 0; i < tween->steps.size() && tween->IsPlaying(); ++i) {
            RunningTween::Step& step = tween->steps[i];
            // Only steps under way are redrawn, at the time the last frame reached. Nothing
            // begins, ends or moves on in time here.
            if (step.apply && !step.done && within(step.target.Item()) && !OutOfSight(step.target, known))
                step.apply(Progress(*tween, step));
        }
    }
}

void Tweens::RunFrame() {
    auto& all = All();
    std::unordered_map<const QQuickItem*, bool> known;
    // By index: a completion may start more tweens.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->IsPlaying() && all[i]->startFrame < Clock::FrameCount())
            Advance(*all[i], known);
    // Out of the list first: what an ended tween's callbacks hold may start or stop tweens as it goes.
    std::vector<std::shared_ptr<RunningTween>> ended;
    for (auto& tween : all)
        if (!tween->IsPlaying())
            ended.push_back(std::move(tween));
    std::erase(all, nullptr);
}
