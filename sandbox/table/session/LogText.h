// The texts of a hand history that every game writes alike.
#pragma once

#include "sandbox/core/Accounts.h"

namespace sandbox {

// As the client shows them: 1,234.5.
QString Money(int64_t chips);
QString SignedMoney(int64_t chips);
// The nickname, marked if it is the reader's own.
QString PlayerToken(const Persona& who, int64_t readerUserNo);

} // namespace sandbox
