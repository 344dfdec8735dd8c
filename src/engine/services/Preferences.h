#pragma once

#include <QString>

// The device's key-value store: preferences.json in the data folder, in the clear (secrets go to the KeyStore).
// Changes reach the disk on the next turn of the event loop and at exit. A value of another type reads as the
// fallback. A corrupt file is set aside as preferences.json.corrupt and the store starts empty.
namespace Preferences {

bool HasKey(const QString& key);
int GetInt(const QString& key, int fallback = 0);
double GetFloat(const QString& key, double fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, double value);
void SetString(const QString& key, const QString& value);
void DeleteKey(const QString& key);
void DeleteAll();

// Writes pending changes now.
void Save();
// Saves, then reads the data folder's file again, as a new run would.
void Reload();

} // namespace Preferences
