/*
 * Names result codes through Qt's meta-object data; where valueToKey finds no name it returns
 * null, and the code reads as its number.
 */
#include "protocol/ErrorCodes.h"

#include <QMetaEnum>

namespace {

template <class Code>
QString NameOf(Code code) {
    const int number = static_cast<int>(code);
    const char* name = QMetaEnum::fromType<Code>().valueToKey(number);
    return name ? QString(name) : QString::number(number);
}

} // namespace

QString ErrorName(_e_lcs_err_t code) {
    return NameOf(code);
}

QString ErrorName(_e_gcs_err_t code) {
    return NameOf(code);
}
