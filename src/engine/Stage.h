#pragma once

#include "engine/Node.h"

class QQmlEngine;
class QQuickWindow;

// The window, and the design surface that is scaled to fit it. Both are made on first use.
namespace Stage {

constexpr double Width = 720;
constexpr double Height = 1280;

Node Surface();
// Lies above the scene and outlives it: the parent for whatever must survive a scene change.
Node Overlay();

// For the engine itself.
QQuickWindow& Window();
QQmlEngine& Qml();
bool IsOpen();
void Close();

// Sweeps the script heap at the end of this frame, once what the frame destroyed has gone. For a moment that has just
// freed much and where nobody waits, so that the sweep does not fall into the making of the next template instead.
void CollectGarbageSoon();
// For the frame loop.
void RunFrame();

} // namespace Stage

// A template is a QML file, known by its path below ui/ without ".qml".
namespace Templates {
bool Exists(const QString& path);
// Compiles a template in the background, ahead of its first use.
void Preload(const QString& path);
// Another folder to look in, for tests.
void AddFolder(const QString& folder);
} // namespace Templates

// Makes a template as the last child of parent (the scene, if empty) and wakes its behaviours. A missing or faulty
// template is a warning and gives an empty node.
Node Instantiate(const QString& path, const Node& parent = {});

// The same, giving the behaviour of the template's root, or null.
template <class T>
T* Instantiate(const QString& path, const Node& parent = {}) {
    return Instantiate(path, parent).GetBehaviour<T>();
}

// The same for the component that one of holder's properties holds, written inline in holder's template: it is made
// as holder's last child in the template's context, so that it sees the template's ids. Nothing there is an empty node.
Node InstantiateContent(const Node& holder, const char* property);

// A scene is the template "scenes/NAME". One is loaded at a time.
namespace Scenes {

// At the frame's end the current scene is destroyed and this one made. Of several calls in a frame the last holds.
void Load(const QString& name);
bool IsLoading();
QString Current();
Node Root();

// For the frame loop.
void RunFrame();

} // namespace Scenes
