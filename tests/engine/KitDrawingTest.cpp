#include "KitTest.h"

#include "engine/services/Paths.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <private/qquickitem_p.h>

namespace {

class KitDrawing : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Open("KitDrawing");
    }

    static QImage Shot() {
        const QString file = Paths::Data("drawing.png");
        EXPECT_TRUE(Probe::Photograph(file));
        return QImage(file).convertToFormat(QImage::Format_ARGB32);
    }

    // The colour of the picture's pixel at a place on the design surface. A picture has the screen's pixels, which
    // on a screen of a higher pixel ratio are more than the window's units.
    static QColor ColourAt(const QImage& shot, QPointF place) {
        const double pixelsPerUnit = shot.width() / double(Stage::Window().width());
        return shot.pixelColor((Stage::Surface().Item()->mapToScene(place) * pixelsPerUnit).toPoint());
    }

    // The largest difference of any channel of any pixel.
    static int Difference(const QImage& one, const QImage& other) {
        if (one.size() != other.size())
            return 256;
        int largest = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        return largest;
    }
};

// A rounded shape that stays where it is is drawn from a picture kept from its first painting. It must look as it
// does painted afresh on every draw while it moves, at any scale and wherever its corner falls within a pixel.
TEST_F(KitDrawing, AShapeThatStaysLooksAsOneThatMoves) {
    const Node ground = Part("_ground");
    const Node frame = Part("_frame");
    const Node shape = Part("_shape");
    // Each picture taken draws what changed since the last.
    const auto redrawn = [&](const char* colour) {
        ground.Set("color", QColor(colour));
        Application::Step();
        return Shot();
    };
    struct Case {
        double scale;
        QPointF place;
    };
    for (const Case& at :
         {Case{1, {40, 60}}, Case{1, {40.3, 60.6}}, Case{1.5, {21.7, 33.25}}, Case{0.75, {81.5, 9.9}}}) {
        frame.SetScale(at.scale);
        // On the move: each draw finds it somewhere else.
        QImage moving;
        for (double step = 5; step >= 0; --step) {
            shape.Set("x", at.place.x() + step * 3.1);
            shape.Set("y", at.place.y() + step * 1.7);
            Application::Step();
            moving = Shot();
        }
        redrawn("#20304b");
        const QImage still = redrawn("#20304a");
        EXPECT_LE(Difference(moving, still), 2) << at.scale << " " << at.place.x() << "," << at.place.y();
    }
}

// A kept picture is painted again when the shape's colour, border or size changes.
TEST_F(KitDrawing, AChangedShapeIsPaintedAgain) {
    const Node shape = Part("_shape");
    Shot();
    Part("_ground").Set("color", QColor("#20304b"));
    Application::Step();
    const QImage before = Shot();
    const QPointF centre = Probe::VisibleRect(shape).center();
    EXPECT_EQ(ColourAt(before, centre), QColor("#e8b040"));

    shape.Set("color", QColor("#3070e0"));
    Application::Step();
    EXPECT_EQ(ColourAt(Shot(), centre), QColor("#3070e0"));

    const QPointF beyond(Probe::VisibleRect(shape).right() + 20, centre.y());
    const QColor background = ColourAt(before, beyond);
    shape.Set("width", 160);
    Application::Step();
    const QImage wider = Shot();
    EXPECT_EQ(ColourAt(wider, beyond), QColor("#3070e0"));
    EXPECT_NE(ColourAt(wider, beyond), background);
}

// A part that is not drawn, such as a table behind another, shows again as it has become meanwhile: where it was, or
// under the parent it was moved to.
TEST_F(KitDrawing, APartThatWasNotDrawnShowsAsItIsNow) {
    const Node part = Part("_part");
    const Node inside = Part("_inside");
    for (const bool moved : {false, true}) {
        const Node from = Part("_left");
        const Node to = moved ? Part("_right") : from;
        ASSERT_EQ(part.Parent(), from);
        const QPointF there = Probe::VisibleRect(from).center();
        const QPointF here = Probe::VisibleRect(to).center();
        const QColor ground = ColourAt(Shot(), {100, 380});

        part.SetDrawn(false);
        Application::Step();
        EXPECT_EQ(ColourAt(Shot(), there), ground) << moved;
        const QColor colour = moved ? QColor("#c04060") : QColor("#4060c0");
        inside.Set("color", colour);
        if (moved)
            part.SetParent(to);
        Application::Step();
        EXPECT_EQ(ColourAt(Shot(), here), ground) << moved;

        part.SetDrawn(true);
        Application::Step();
        const QImage shown = Shot();
        EXPECT_EQ(ColourAt(shown, here), colour) << moved;
        if (moved) {
            EXPECT_EQ(ColourAt(shown, there), ground);
        }
    }
}

// A part marked as not drawn before it is in a window, or while it is in another, leaves the scene of the window it
// comes to be in at that window's first draw.
TEST_F(KitDrawing, APartNotDrawnLeavesTheSceneOfTheWindowItComesTo) {
    for (const bool fromAnother : {false, true}) {
        QQuickWindow window;
        window.resize(100, 100);
        Node part = Part("_part");
        if (!fromAnother)
            part.Item()->setParentItem(nullptr);
        part.SetDrawn(false);
        Application::Step();
        part.Item()->setParentItem(window.contentItem());
        window.grabWindow();
        const QSGNode* node = QQuickItemPrivate::get(part.Item())->itemNodeInstance;
        ASSERT_TRUE(node) << fromAnother;
        EXPECT_FALSE(node->parent()) << fromAnother;
        part.SetParent(Part("_left"));
    }
}

} // namespace
