#pragma once

// What the program and the driver both do to start the client, once the settings are loaded.

// Lets every area add its dispatch rows and hooks.
void RegisterAreas();
void OpenFirstScene();
