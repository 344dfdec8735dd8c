#pragma once

class QQmlEngine;

// Makes `import Kit` work: the font, every QML file below ui/Kit as a type, terms and pictures.
// Call it before the engine loads any template.
void InstallKit(QQmlEngine& engine);
