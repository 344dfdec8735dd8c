/*
 * Logs a command under its message's catalogue name, and picks by the current scene which signal
 * carries a list's push.
 */
#include "lobby/lists/PlainCommands.h"

#include "boot/views/SceneManager.h"
#include "framework/JQDebug.h"
#include "protocol/Catalogue.h"

QString PlainCommand::LogRun(uint32_t messageId) {
    const CatalogueEntry* entry = Catalogue::Find(messageId);
    // An id that the catalogue does not hold still gives a name, the bare prefix.
    const QString name = QString("Cmd_") + (entry ? entry->name : "");
    JQDebug::Log(name, "RunCommand");
    return name;
}

void PlainCommand::EmitByScene(SignalName inLobby, SignalName inGameRoom, JQVariant bag) {
    const E_SCENE_TYPE scene = SceneManager::Instance().GetCurrentSceneType();
    if (scene == E_SCENE_TYPE::Lobby)
        SignalManager::Emit(inLobby, std::move(bag));
    else if (scene == E_SCENE_TYPE::GameRoom)
        SignalManager::Emit(inGameRoom, std::move(bag));
}
