#include "protocol/EnumName.h"

#include <QRegularExpression>

QString enum_name::NameIn(const char* signature, int64_t number) {
    // A signature ends in "= E::name]" or "<E::name>(void)"; a value without a name is spelled as a cast, "(E)5".
    static const QRegularExpression pattern(R"([ :<]([A-Za-z_]\w*)(\]|>\(void\))$)");
    const QRegularExpressionMatch match = pattern.match(signature);
    return match.hasMatch() ? match.captured(1) : QString::number(number);
}
