/*
 * Builds a map from sound index to channel and clip out of the XML rows, for lookup by GetItem.
 */
#include "boot/tables/SoundInfos.h"

#include "framework/JQXmlLoader.h"

SoundInfos SoundInfos::Load(const QString& resourcePath) {
    JQXmlLoader xml;
    xml.Load(resourcePath);
    SoundInfos table;
    for (auto row = xml.GetNodeByName("Effect").firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
        const auto cell = [&](const char* name) { return JQXmlLoader::GetString(row, name); };
        // toInt gives 0 for unreadable text, and a repeated index replaces the row before it.
        table._sounds[cell("Index").toInt()] = {static_cast<E_SOUND_CHANNEL>(cell("Channel").toInt()),
                                                AudioClip::Load("Sound/" + cell("Clip"))};
    }
    return table;
}

const SoundInfos::SoundInfo* SoundInfos::GetItem(int index) const {
    const auto found = _sounds.find(index);
    // Points into the table, so it must not outlive it.
    return found == _sounds.end() ? nullptr : &found->second;
}
