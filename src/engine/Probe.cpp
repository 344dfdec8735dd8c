/*
 * Reads the scene as a list of visible items and drives the window with system events. Look makes
 * that list afresh, back to front with clipped rectangles, and the queries work from it, so a
 * result holds only until the scene changes. Input takes a place on the design surface, turns it
 * into window pixels and goes through QWindowSystemInterface, as real input would. Drawing can be
 * held back by an event filter on the window, which Draw and Repaint open for as long as they run.
 */
#include "engine/Probe.h"

#include "engine/Behaviour.h"
#include "engine/Stage.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <private/qquickitem_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

using Synchronous = QWindowSystemInterface::SynchronousDelivery;

constexpr double FaintestVisible = 0.02;
const QRectF WholeSurface(0, 0, Stage::Width, Stage::Height);

struct Seen {
    QQuickItem* item;
    QRectF rect;
};

QRectF SurfaceRect(const QQuickItem* item) {
    return item->mapRectToItem(Stage::Surface().Item(), item->boundingRect());
}

// Everything active and drawn, back to front. Fully transparent items are left out unless asked for: they cannot be
// seen, but they still take taps.
void Walk(QQuickItem* item, QRectF clip, double alpha, bool withTransparent, std::vector<Seen>& seen) {
    const QQuickItemPrivate* details = QQuickItemPrivate::get(item);
    // Opacity multiplies down the tree: 0.1 inside 0.1 gives 0.01, which is under FaintestVisible.
    // Returning below drops the children too, since they cannot be more opaque than this.
    alpha *= item->opacity();
    if (!item->isVisible() || details->culled || item->scale() == 0 || (alpha < FaintestVisible && !withTransparent))
        return;
    const QRectF whole = SurfaceRect(item);
    // A marker or a bare group has no size, and counts while its place is in view.
    if (const QRectF rect = whole & clip; !rect.isEmpty())
        seen.push_back({item, rect});
    else if (whole.isEmpty() && clip.contains(whole.center()))
        seen.push_back({item, whole});
    // Only a clipping item limits its children. Others are walked into even when they lie out of
    // view themselves, because a child may be drawn outside its parent.
    if (item->clip())
        clip &= whole;
    if (!clip.isEmpty())
        for (QQuickItem* child : details->paintOrderChildItems())
            Walk(child, clip, alpha, withTransparent, seen);
}

std::vector<Seen> Look(bool withTransparent = false) {
    std::vector<Seen> seen;
    Walk(Stage::Surface().Item(), WholeSurface, 1, withTransparent, seen);
    return seen;
}

QString TextOf(const QQuickItem* item) {
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    if ((!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit")) || item->property("decorative").toBool())
        return {};
    QString text = item->property("text").toString();
    // Every format but plain may hold markup, which has to go before the text is compared with
    // what is seen.
    if (item->property("textFormat").toInt() != Qt::PlainText)
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.replace('\n', ' ').trimmed();
}

bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    return item == ancestor || ancestor->isAncestorOf(item);
}

// Kit controls switched off keep swallowing presses, so they stay enabled and say so in `interactable` instead.
bool IsSwitchedOff(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (const QVariant interactable = item->property("interactable");
            interactable.isValid() && !interactable.toBool())
            return true;
    return false;
}

bool TakesTaps(const QQuickItem* item) {
    // Text accepts the left button for the sake of links, but lets other taps through.
    return item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
}

// A touch area spread over its own control's face does not cover that face; a popup or its scrim does.
bool IsFaceOf(const QQuickItem* area, const QQuickItem* item) {
    const QRectF rect = SurfaceRect(area);
    // The size test tells the two apart when a scrim shares the control's parent: a scrim spreads
    // over 60% of the surface or more.
    return IsWithin(item, area->parentItem()) && rect.width() * rect.height() < Stage::Width * Stage::Height * 0.6;
}

// In device pixels, as the window system reports events.
QPointF InWindow(QPointF position) {
    return Stage::Surface().Item()->mapToScene(position) * Stage::Window().devicePixelRatio();
}

ulong Timestamp() {
    return static_cast<ulong>(Clock::Monotonic().count()) + 1;
}

// Holds the state after the event being sent: Press sets it and Release clears it before sending,
// and a move in between carries it and so reads as a drag.
Qt::MouseButtons buttonsHeld;

void SendMouse(QEvent::Type type, QPointF position) {
    QWindow* window = &Stage::Window();
    const QPointF local = InWindow(position);
    QWindowSystemInterface::handleMouseEvent<Synchronous>(
        window, Timestamp(), local, window->mapToGlobal(local), buttonsHeld,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<Synchronous>(&Stage::Window(), Timestamp(), type, key, modifiers, text);
}

class DrawingGate final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest && !open; }

    bool open = false;
};

QPointer<DrawingGate> drawingGate;

} // namespace

namespace Probe {

std::vector<Node> Find(const QString& target) {
    // Captures quoted text as 1, an objectName as 2 and an index as 3. In Menu/"Play*"[1] the
    // first step finds the items named Menu, and the next takes the second text within them that
    // starts with Play.
    static const QRegularExpression stepPattern(R"re((?:"([^"]*)"|([^/"\[]+))(?:\[(\d+)\])?)re");
    const std::vector<Seen> seen = Look();
    std::vector<Node> found;
    bool first = true;
    for (const QRegularExpressionMatch& step : stepPattern.globalMatch(target)) {
        const std::vector<Node> parents = std::exchange(found, {});
        for (const auto& [item, rect] : seen) {
            const bool matches = step.hasCaptured(2)
                                     ? item->objectName() == step.captured(2)
                                     : !TextOf(item).isEmpty() && TextMatches(TextOf(item), step.captured(1));
            // A name has to lie below its parent, but a text may be the parent's own:
            // Title/"Hello" finds Title itself if it shows Hello.
            const auto holdsItem = [&](const Node& parent) {
                return step.hasCaptured(2) ? parent.Item()->isAncestorOf(item) : IsWithin(item, parent.Item());
            };
            if (matches && (first || std::ranges::any_of(parents, holdsItem)))
                found.emplace_back(item);
        }
        if (step.hasCaptured(3)) {
            // Counts over all the matches of the step, not per parent. An index past the end
            // leaves nothing, and the steps after it then find nothing either.
            const size_t index = step.captured(3).toUInt();
            found = index < found.size() ? std::vector{found[index]} : std::vector<Node>();
        }
        first = false;
    }
    return found;
}

std::vector<Text> Texts() {
    std::vector<Text> texts;
    for (const auto& [item, rect] : Look())
        if (const QString text = TextOf(item); !text.isEmpty())
            texts.push_back({PathOf(Node(item)), text});
    return texts;
}

QStringList TextsOf(const Node& node) {
    QStringList texts;
    for (const auto& [item, rect] : Look())
        if (node && IsWithin(item, node.Item()) && !TextOf(item).isEmpty())
            texts += TextOf(item);
    return texts;
}

bool TextMatches(const QString& text, const QString& pattern) {
    if (!pattern.contains('*'))
        return text == pattern;
    // Escaping first keeps dots and brackets literal; only the escaped star becomes ".*". Since
    // the pattern is anchored, "Level *" matches "Level 12" but not "My Level 12".
    const QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(text).hasMatch();
}

QString PathOf(const Node& node) {
    QStringList names;
    for (Node step = node; step && step != Stage::Surface(); step = step.Parent())
        if (!step.Name().isEmpty())
            names.prepend(step.Name());
    return names.join('/');
}

QRectF VisibleRect(const Node& node) {
    for (const auto& [item, rect] : Look())
        if (item == node.Item())
            return rect;
    return {};
}

QString Obstacle(const Node& node) {
    if (!node.IsInteractable() || IsSwitchedOff(node.Item()))
        return "it is disabled";
    const QQuickItem* target = node.Item();
    // The centre of the part in view, so a node half scrolled away is judged by the half that
    // shows.
    const QPointF centre = VisibleRect(node).center();
    const QQuickItem* top = nullptr;
    bool pastTarget = false;
    bool topIsInFront = false;
    // The list runs back to front, so the last match is the topmost. pastTarget turns true at the
    // target, which leaves topIsInFront false for a taker drawn behind it, such as the button area
    // behind a label.
    for (const auto& [item, rect] : Look(true)) {
        pastTarget |= item == target;
        if (TakesTaps(item) && rect.contains(centre)) {
            top = item;
            topIsInFront = pastTarget;
        }
    }
    if (!top)
        return "nothing there takes a tap";
    if (topIsInFront && !IsWithin(top, target) && !IsFaceOf(top, target))
        return "it is covered by " + PathOf(Node(const_cast<QQuickItem*>(top)));
    return {};
}

std::vector<QRectF> Tappables() {
    std::vector<QRectF> reachable;
    for (const Seen& seen : Look(true)) {
        if (!TakesTaps(seen.item) || seen.rect.isEmpty())
            continue;
        // Whatever is drawn later removes the earlier places whose centre it covers. A 100 by 40
        // button with its centre at (50, 20) survives a 40 by 40 area at its top left corner, but
        // not a full scrim.
        std::erase_if(reachable, [&](const QRectF& below) { return seen.rect.contains(below.center()); });
        reachable.push_back(seen.rect);
    }
    return reachable;
}

void MovePointer(QPointF position) {
    SendMouse(QEvent::MouseMove, position);
}

void Press(QPointF position) {
    // Sent before the button counts as held, so the pointer arrives as a hover and not as a drag.
    MovePointer(position);
    buttonsHeld = Qt::LeftButton;
    SendMouse(QEvent::MouseButtonPress, position);
}

void Release(QPointF position) {
    buttonsHeld = Qt::NoButton;
    SendMouse(QEvent::MouseButtonRelease, position);
}

void Wheel(QPointF position, int notches) {
    QWindow* window = &Stage::Window();
    const QPointF local = InWindow(position);
    QWindowSystemInterface::handleWheelEvent(window, Timestamp(), local, window->mapToGlobal(local), {},
                                             {0, notches * QWheelEvent::DefaultDeltasPerStep});
    QWindowSystemInterface::flushWindowSystemEvents();
}

bool Key(const QString& name) {
    const QKeySequence sequence(name);
    // Takes one chord only: "Ctrl+K, Ctrl+C" counts two and is refused.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return false;
    SendKey(sequence[0].key(), sequence[0].keyboardModifiers(), name.size() == 1 ? name : QString());
    return true;
}

void Type(const QString& text) {
    // Goes by whole characters, so one outside the basic plane is a single key press. Letter keys
    // have upper-case codes while the text keeps its case: "a" is sent as the A key with the text
    // "a".
    for (const char32_t character : text.toUcs4())
        SendKey(static_cast<int>(QChar::toUpper(character)), Qt::NoModifier, QString::fromUcs4(&character, 1));
}

void DrawOnDemand() {
    if (drawingGate)
        return;
    drawingGate = new DrawingGate(&Stage::Window());
    Stage::Window().installEventFilter(drawingGate);
}

void Draw() {
    DrawOnDemand();
    // sendEvent handles the request before it returns, so the gate is open for this drawing only.
    // Afterwards drawing stays on demand, even if it was not before.
    drawingGate->open = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Stage::Window(), &request);
    drawingGate->open = false;
}

void Repaint() {
    DrawOnDemand();
    drawingGate->open = true;
    QQuickWindow& window = Stage::Window();
    QExposeEvent expose(QRegion(QRect(QPoint(), window.size())));
    QCoreApplication::sendEvent(&window, &expose);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    drawingGate->open = false;
}

void DrawOnChange() {
    delete drawingGate;
}

bool Photograph(const QString& file) {
    // grabWindow renders by itself and needs no open gate.
    return QDir().mkpath(QFileInfo(file).absolutePath()) && Stage::Window().grabWindow().save(file);
}

void SetApplicationState(Qt::ApplicationState state) {
    QWindowSystemInterface::handleApplicationStateChanged(state);
    QWindowSystemInterface::flushWindowSystemEvents();
}

int FramesDrawn() {
    // The connection is made once, by the first call, which returns 0; later results count from
    // there.
    static int frames = 0;
    static const QMetaObject::Connection counting =
        QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, [] { ++frames; });
    return frames;
}

void ResizeWindow(int width, int height) {
    Stage::Window().resize(width, height);
}

} // namespace Probe
