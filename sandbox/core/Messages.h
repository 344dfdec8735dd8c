// Messages that a switch names and describes, made without knowing their class.
#pragma once

#include "protocol/Catalogue.h"
#include "sandbox/core/Traffic.h"

namespace sandbox {

struct MadeMessage {
    std::optional<AnyMessage> made;
    QString error; // why there is none
};

// With or without its "P_". Null if there is no such class.
const CatalogueEntry* MessageNamed(const QString& name);
QJsonObject ToJson(MessageView message);

MadeMessage MakeMessage(const CatalogueEntry& entry, const FieldValues& fields);
// The answer to a request under a Refuse or Answer rule. Fields that it shares with the request are echoed.
MadeMessage MakeAnswer(const QString& requestName, const QJsonObject& request, const Interference& rule);

} // namespace sandbox
