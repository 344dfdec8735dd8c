#include "net/Veltrane_PacketProcess.h"

#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/Channels.h"
#include "net/CommandManager.h"
#include "protocol/Catalogue.h"

namespace {

// Null for an id without a class. Where a request and its answer share an id, the answer is listed last.
const char* ClassName(uint32_t id) {
    const std::span<const CatalogueEntry> entries = Catalogue::Entries();
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), id, &CatalogueEntry::id);
    return found == entries.rend() ? nullptr : found->name;
}

void LogArrival(const Channel& channel, uint32_t id) {
    const char* className = ClassName(id);
    const QString name = className ? QString(className).section("P_", 1) : QString::number(id & 0xFFFF);
    JQDebug::Log("NetworkManager", "{0} [{1}] / [{2}]", channel.tunnelled ? "OnRelayRecved" : "OnRecved", channel.name,
                 name);
}

} // namespace

void Veltrane_PacketProcess::Insert(uint32_t id, const Row& row) {
    if (!_rows.emplace(id, row).second)
        qWarning("Message %u/%u has two dispatch rows", id >> 16, id & 0xFFFF);
}

std::unique_ptr<Command> Veltrane_PacketProcess::KeepIfRead(Command* command, MessageRef info, QByteArrayView bytes,
                                                            bool relayed) {
    std::unique_ptr<Command> owned(command);
    const bool read = relayed ? pk_encoder::read_relay(info, bytes) : pk_encoder::read(info, bytes);
    return read ? std::move(owned) : nullptr;
}

void Veltrane_PacketProcess::Dispatch(uint32_t id, QByteArrayView bytes, std::optional<int64_t> gcKey) const {
    const Channel* channel = FindChannel(static_cast<uint16_t>(id >> 16));
    if (!channel || channel->tunnelled != gcKey.has_value())
        return;
    LogArrival(*channel, id);

    const auto found = _rows.find(id);
    if (found == _rows.end())
        return;
    const Row& row = found->second;

    if (row.overlay != OverlayRule::Keep)
        PopupManager::Instance().HideLoadingUI(false, row.overlay == OverlayRule::HideAfterHalfSecond ? 0.5 : 0);

    std::unique_ptr<Command> command = row.read(row.run, bytes, channel->tunnelled);
    if (!command)
        return JQDebug::LogErr("Veltrane_PacketCallback", "Read data Error!!! [{0}]", ClassName(id));

    command->gcKey = gcKey.value_or(Command::kLoginServer);
    command->direct = row.queueing == Queueing::Direct;
    if (row.queueing == Queueing::OpensContainer)
        CommandManager::Instance().AddGSCommandContainer(command->gcKey);
    CommandManager::Instance().Push(std::move(command));
}
