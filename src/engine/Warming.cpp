/*
 * Builds hidden copies of QML templates in short slices of the event loop, so that a later request
 * finds them finished. Start queues the paths and LoadNext loads the types of one; a timer then
 * runs Tick until that copy is whole, and Next moves on to the following path. Take hands out a
 * finished copy or completes the current one on the spot. Stop ends the slices and schedules Drop,
 * which destroys what is left. All state hangs on `copy`, and Start does nothing while that
 * exists.
 */
#include "engine/Warming.h"

#include "engine/Stage.h"
#include "engine/services/Paths.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QTimer>

#include <algorithm>

#include <memory>
#include <vector>

namespace Warming {
namespace {

// Short enough that an event which arrives meanwhile waits little longer than this.
constexpr int kSliceMs = 3;

class Slices final : public QQmlIncubationController {};

// Owned here, not by the garbage collector.
class Incubator final : public QQmlIncubator {
public:
    Incubator() : QQmlIncubator(Asynchronous) {}

protected:
    void setInitialState(QObject* object) override { QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership); }
};

struct MadeCopy {
    QString path;
    std::unique_ptr<QObject> root;
};

struct Copy {
    Slices slices;
    QStringList waiting;
    // The last is the one being made, of the template at `making`.
    std::vector<std::unique_ptr<QQmlComponent>> components;
    QString making;
    std::unique_ptr<Incubator> incubator;
    std::vector<MadeCopy> made;
    QTimer ticks;
    bool stopped = false;
    // Set once no path is left: the last component stays in `components`, and Current would
    // otherwise still return it.
    bool finished = false;
};

Copy* copy = nullptr;

void Drop() {
    if (!copy)
        return;
    copy->ticks.stop();
    // While incubation is under way object() is null, and clear() aborts it along with the
    // half-made object.
    if (copy->incubator) {
        delete copy->incubator->object();
        copy->incubator->clear();
    }
    copy->made.clear();
    // The engine must let go of the controller before it is deleted with `copy`; one that somebody
    // else has set since then stays.
    if (Stage::IsOpen() && Stage::Qml().incubationController() == &copy->slices)
        Stage::Qml().setIncubationController(nullptr);
    delete std::exchange(copy, nullptr);
}

// The template whose copy is being made, if any.
QQmlComponent* Current() {
    return copy->finished || copy->components.empty() ? nullptr : copy->components.back().get();
}

// The next template's types load on Qt's loading thread; its copy is made here, between events, once they have.
void LoadNext() {
    // Destroying a ready incubator does not delete its object, so a root kept in `made` or
    // returned by Take survives this.
    copy->incubator.reset();
    if (copy->waiting.isEmpty())
        return;
    copy->making = copy->waiting.takeFirst();
    QQmlComponent* const component =
        copy->components
            .emplace_back(std::make_unique<QQmlComponent>(
                &Stage::Qml(), QUrl::fromLocalFile(Paths::Share("ui") + '/' + copy->making + ".qml"),
                QQmlComponent::Asynchronous))
            .get();
    // A late signal from an earlier component must not start the timer. A failed load does start
    // it, and Tick then reports the error.
    const auto loaded = [component] {
        if (copy && !copy->stopped && component == Current() && !component->isLoading())
            copy->ticks.start();
    };
    QObject::connect(component, &QQmlComponent::statusChanged, loaded);
    // Types that are loaded already can make the component ready at once, with no signal to
    // follow.
    loaded();
}

// The copy being made is done with: the next template's turn.
void Next() {
    copy->finished = copy->waiting.isEmpty();
    LoadNext();
}

void Tick() {
    QQmlComponent* const component = copy && !copy->stopped ? Current() : nullptr;
    if (!component)
        return;
    if (component->isError()) {
        qWarning("The template to warm is faulty: %s", qPrintable(component->errorString()));
        // Stop only schedules Drop, so `copy` is not deleted inside its own timer's callback.
        return Stop(0);
    }
    if (!copy->incubator) {
        copy->incubator = std::make_unique<Incubator>();
        component->create(*copy->incubator, Stage::Qml().rootContext());
    }
    if (copy->incubator->isLoading())
        copy->slices.incubateFor(kSliceMs);
    if (copy->incubator->isLoading())
        return;
    // Must come before Next, which may start the timer again for a template that is already
    // loaded.
    copy->ticks.stop();
    // A copy whose creation failed is neither loading nor ready: it is left out and the next
    // template follows.
    if (copy->incubator->isReady())
        copy->made.push_back({copy->making, std::unique_ptr<QObject>(copy->incubator->object())});
    Next();
}

} // namespace

void Start(const QStringList& templatePaths) {
    QQmlEngine& engine = Stage::Qml();
    // Nothing else incubates; a controller of someone else's is left alone.
    if (copy || engine.incubationController() || templatePaths.isEmpty())
        return;
    copy = new Copy;
    // With no controller set, the engine would run even asynchronous incubators to their end in
    // one go.
    engine.setIncubationController(&copy->slices);
    copy->waiting = templatePaths;
    copy->ticks.setInterval(0);
    QObject::connect(&copy->ticks, &QTimer::timeout, [] { Tick(); });
    LoadNext();
}

void Stop(double keepSeconds) {
    if (!copy || copy->stopped)
        return;
    copy->stopped = true;
    copy->ticks.stop();
    // A value of 2.5 waits 2500 ms. Further calls return above, so one Drop at most is pending and
    // the first delay holds.
    QTimer::singleShot(std::chrono::milliseconds(int64_t(keepSeconds * 1000)), [] { Drop(); });
}

bool IsRunning() {
    return copy && !copy->stopped;
}

QObject* Take(const QString& templatePath) {
    if (!copy)
        return nullptr;
    const auto made = std::ranges::find(copy->made, templatePath, &MadeCopy::path);
    if (made != copy->made.end()) {
        QObject* const root = made->root.release();
        copy->made.erase(made);
        return root;
    }
    if (copy->making != templatePath || !copy->incubator || !Current() || !copy->incubator->isLoading())
        return nullptr;
    copy->incubator->forceCompletion();
    QObject* const root = copy->incubator->isReady() ? copy->incubator->object() : nullptr;
    copy->ticks.stop();
    Next();
    return root;
}

std::vector<QObject*> Made() {
    std::vector<QObject*> roots;
    if (copy)
        for (const MadeCopy& made : copy->made)
            roots.push_back(made.root.get());
    return roots;
}

} // namespace Warming
