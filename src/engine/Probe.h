#pragma once

#include "engine/Node.h"

#include <QRectF>
#include <QStringList>
#include <vector>

// Sees and touches the window as a player does, for the driver and the benchmarks. Places are on the design surface.
namespace Probe {

struct Text {
    QString path;
    QString text;
};

// The visible items that a target names, in drawing order. A target is a path of steps joined by "/", each at any
// depth below the one before: an objectName, or a text in double quotes in which * matches anything. A step may end
// in [N] to take only its Nth match, from 0.
std::vector<Node> Find(const QString& target);
std::vector<Text> Texts();
// The visible texts of the node and all below it.
QStringList TextsOf(const Node& node);
bool TextMatches(const QString& text, const QString& pattern);
QString PathOf(const Node& node);

// The part of the node that no clipping parent cuts off.
QRectF VisibleRect(const Node& node);
// Why a tap on the node's centre would not reach it; empty if it would.
QString Obstacle(const Node& node);
// Everything that a tap on its centre would reach.
std::vector<QRectF> Tappables();

void MovePointer(QPointF position);
void Press(QPointF position);
void Release(QPointF position);
void Wheel(QPointF position, int notches);
// A name such as "Escape" or "Ctrl+A". False if there is no such key.
bool Key(const QString& name);
void Type(const QString& text);

// From here on the window is drawn only by Draw and Photograph, which makes virtual time cheap.
void DrawOnDemand();
void Draw();
// Draws all of the window, as when it comes out from under another, and hands it to the display.
void Repaint();
// Ends DrawOnDemand: the window draws itself again whenever something in it changes.
void DrawOnChange();
bool Photograph(const QString& file);
// How many times the window has been drawn since the first call.
int FramesDrawn();
// What the system says of the app, as it would when the player switches away, minimises it or comes back.
void SetApplicationState(Qt::ApplicationState state);
// The window's size in pixels, as a player resizes it; the design surface scales to fit.
void ResizeWindow(int width, int height);

} // namespace Probe
