#include "net/Veltrane_PacketProcess.h"

#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/Channels.h"
#include "net/CommandManager.h"
#include "protocol/Catalogue.h"
#include "protocol/ids/gcs_connect.h"

#include <string_view>

namespace {

// Null for an id without a class. Where a request and its answer share an id, the answer is listed last.
const char* ClassName(uint32_t id) {
    const std::span<const CatalogueEntry> entries = Catalogue::Entries();
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), id, &CatalogueEntry::id);
    return found == entries.rend() ? nullptr : found->name;
}

void LogArrival(const Channel& channel, uint32_t id) {
    // Named as the number's own name, which at a number shared by a request and its answer is the request's.
    const CatalogueEntry* entry = Catalogue::Find(id);
    const QString name = entry ? QString(entry->name).mid(2) : QString::number(id & 0xFFFF);
    JQDebug::Log("NetworkManager", "{0} [{1}] / [{2}]", channel.tunnelled ? "OnRelayRecved" : "OnRecved", channel.name,
                 name);
}

// How the log names a message that cannot be read: by its class, or by its class after "packet_", as the server's
// own logs name it. Each category has its usual form and lists the numbers that take the other.
struct TagForm {
    uint16_t category;
    bool marked;       // the usual form has the mark
    uint16_t rest[20]; // the numbers that take the other form; 0 is none
};

const TagForm kTagForms[] = {
    {11, false, {1112, 1131, 1132}},
    {12, false, {1121, 1711, 1802, 1804, 2102, 2122, 2123, 2131, 2201, 2211, 2302, 2303, 2311, 3002, 3003, 3011}},
    {21, false, {1521, 1911, 2121, 2211, 2213, 2214, 2221, 2223, 2224, 2232,
                 2301, 2302, 2312, 2313, 2321, 2331, 2341, 2402, 2403, 2411}},
    {22, true, {}},
    {31, true, {1001, 1313}},
    {100, true, {1002, 1004, 1007, 1009, 1101, 1102, 1112, 2001, 2012}},
    {101, true, {2111}},
    {102, true, {}},
    {103, false, {1324}},
    {104, true, {}},
};

// Four messages go by a name of their own.
const std::pair<uint32_t, const char*> kOwnTags[] = {
    {Macro::PTYPE_DECLARE(11, 1102), "P_CONNECT_RES"},
    {Macro::PTYPE_DECLARE(11, 1111), "P_LOGIN_INFO"},
    {Macro::PTYPE_DECLARE(22, 1101), "packet_P_Option_OFC_INFO"},
    {Macro::PTYPE_DECLARE(100, 1096), "packet_P_Jewel_Shop_RES"},
};

QString ReadFailureTag(uint32_t id) {
    for (const auto& [ownId, tag] : kOwnTags) {
        if (ownId == id)
            return tag;
    }
    const QString name = ClassName(id);
    const auto form = std::ranges::find(kTagForms, static_cast<uint16_t>(id >> 16), &TagForm::category);
    if (form == std::end(kTagForms))
        return name;
    const bool other = std::ranges::find(form->rest, static_cast<uint16_t>(id & 0xFFFF)) != std::end(form->rest);
    const bool marked = form->marked != other;
    return marked ? "packet_" + name : name;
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

bool Veltrane_PacketProcess::IsAnswer(uint32_t id) const {
    const auto found = _rows.find(id);
    if (found == _rows.end())
        return false;
    if (found->second.overlay != OverlayRule::Keep || found->second.queueing == Queueing::OpensContainer)
        return true;
    // Some answers leave the overlay to another one, as a table's answers to the app's going away and coming back do
    // to the login server's: they still settle their own link or tunnel, which would otherwise be given up once quiet.
    // The version answer only comes before the entry's answer, which the table still waits for.
    const char* name = ClassName(id);
    return name && std::string_view(name).ends_with("_RES") && id != gcs_connect::Connect_Version_REQ &&
           id != gcs_connect::Connect_Version_RES;
}

void Veltrane_PacketProcess::Dispatch(uint32_t id, QByteArrayView bytes, std::optional<int64_t> gcKey,
                                      std::optional<OverlayRule> overlay) const {
    const Channel* channel = FindChannel(static_cast<uint16_t>(id >> 16));
    if (!channel || channel->tunnelled != gcKey.has_value())
        return;
    LogArrival(*channel, id);

    const auto found = _rows.find(id);
    if (found == _rows.end())
        return;
    const Row& row = found->second;

    if (const OverlayRule rule = overlay.value_or(row.overlay); rule != OverlayRule::Keep)
        PopupManager::Instance().HideLoadingUI(false, rule == OverlayRule::HideAfterHalfSecond ? 0.5 : 0);

    std::unique_ptr<Command> command = row.read(row.run, bytes, channel->tunnelled);
    if (!command) {
        JQDebug::LogErr("Veltrane_PacketCallback", "Read data Error!!! [{0}]", ReadFailureTag(id));
        if (gcKey && onUnreadable)
            onUnreadable(id, *gcKey);
        return;
    }

    command->gcKey = gcKey.value_or(Command::kLoginServer);
    command->direct = row.queueing == Queueing::Direct;
    if (row.queueing == Queueing::OpensContainer)
        CommandManager::Instance().AddGSCommandContainer(command->gcKey);
    CommandManager::Instance().Push(std::move(command));
}
