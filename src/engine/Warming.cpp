#include "engine/Warming.h"

#include "engine/Stage.h"
#include "engine/services/Paths.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QTimer>

#include <memory>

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

struct Copy {
    Slices slices;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<Incubator> incubator;
    QTimer ticks;
    bool stopped = false;
};

Copy* copy = nullptr;

void Drop() {
    if (!copy)
        return;
    copy->ticks.stop();
    if (copy->incubator) {
        delete copy->incubator->object();
        copy->incubator->clear();
    }
    if (Stage::IsOpen() && Stage::Qml().incubationController() == &copy->slices)
        Stage::Qml().setIncubationController(nullptr);
    delete std::exchange(copy, nullptr);
}

void Tick() {
    if (!copy || copy->stopped)
        return;
    if (copy->component->isError()) {
        qWarning("The template to warm is faulty: %s", qPrintable(copy->component->errorString()));
        return Stop(0);
    }
    if (!copy->incubator) {
        copy->incubator = std::make_unique<Incubator>();
        copy->component->create(*copy->incubator, Stage::Qml().rootContext());
    }
    if (copy->incubator->isLoading())
        copy->slices.incubateFor(kSliceMs);
    if (!copy->incubator->isLoading())
        copy->ticks.stop();
}

} // namespace

void Start(const QString& templatePath) {
    QQmlEngine& engine = Stage::Qml();
    // Nothing else incubates; a controller of someone else's is left alone.
    if (copy || engine.incubationController())
        return;
    copy = new Copy;
    engine.setIncubationController(&copy->slices);
    copy->component = std::make_unique<QQmlComponent>(
        &engine, QUrl::fromLocalFile(Paths::Share("ui") + '/' + templatePath + ".qml"), QQmlComponent::Asynchronous);
    copy->ticks.setInterval(0);
    QObject::connect(&copy->ticks, &QTimer::timeout, [] { Tick(); });
    // The types load on Qt's loading thread; the copy is made here, between events, once they have.
    const auto loaded = [] {
        if (copy && !copy->stopped && !copy->component->isLoading())
            copy->ticks.start();
    };
    QObject::connect(copy->component.get(), &QQmlComponent::statusChanged, loaded);
    loaded();
}

void Stop(double keepSeconds) {
    if (!copy || copy->stopped)
        return;
    copy->stopped = true;
    copy->ticks.stop();
    QTimer::singleShot(std::chrono::milliseconds(int64_t(keepSeconds * 1000)), [] { Drop(); });
}

bool IsRunning() {
    return copy && !copy->stopped;
}

QObject* Made() {
    return copy && copy->incubator && copy->incubator->isReady() ? copy->incubator->object() : nullptr;
}

} // namespace Warming
