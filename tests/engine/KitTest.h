#pragma once

#include "engine/Application.h"
#include "engine/Owner.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "engine/Widgets.h"

#include <gtest/gtest.h>

// Opens templates of tests/engine/ui and works them with real pointer events. A warning that the test does not take
// out of `warnings` fails it.
class KitTest : public testing::Test, public Owner {
protected:
    void SetUp() override {
        Stage::Surface();
        _previousHandler = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    }

    void TearDown() override {
        root.Destroy();
        Application::Step();
        qInstallMessageHandler(_previousHandler);
        EXPECT_EQ(std::exchange(warnings, {}).join('\n').toStdString(), "");
    }

    void Open(const QString& name) {
        root.Destroy();
        root = Instantiate(name);
        Application::Step();
    }

    template <class Handle = Node>
    Handle Part(const QString& name) const {
        return root.Find(name).As<Handle>();
    }

    static void Tap(const Node& node) {
        ASSERT_TRUE(node);
        Probe::Press(node.Position());
        Probe::Release(node.Position());
        Application::Step();
    }

    // Comes to rest before it lets go, so that nothing is flicked.
    static void Drag(QPointF from, QPointF by) {
        constexpr int kSteps = 20;
        Probe::Press(from);
        for (int step = 1; step <= kSteps; ++step) {
            Application::Step();
            Probe::MovePointer(from + by * step / kSteps);
        }
        Application::StepSeconds(0.3);
        Probe::Release(from + by);
        Application::StepSeconds(1);
    }

    Node root;
    static inline QStringList warnings;

private:
    QtMessageHandler _previousHandler = nullptr;
};
