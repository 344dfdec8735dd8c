// Feeds the hand-history parser.

#include "table/actions/history/HandHistoryParser.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The parser translates, and the terms are found from the program's place.
    static const QCoreApplication application(*argc, *argv);
    // A term that a code asks for and that does not exist is a fault too.
    qputenv("QT_FATAL_WARNINGS", "1");
    return 0;
}

// Three 16-bit codes, then up to five texts with a line feed between them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6)
        return 0;
    const auto code = [&](int index) { return qFromLittleEndian<quint16>(data + 2 * index); };
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 6), static_cast<qsizetype>(size - 6)).split('\n');
    const HandHistoryParser parser({static_cast<_e_game_log_code>(code(0)), static_cast<_e_game_log_subcode>(code(1)),
                                    static_cast<_e_game_log_subcode>(code(2)), texts.value(0), texts.value(1),
                                    texts.value(2), texts.value(3), texts.value(4)});

    constexpr uint16_t hiddenCard = 52;
    for (const auto* cards : {&parser.GetHandCard(), &parser.GetComCard(), &parser.GetCardDeck()})
        if (std::ranges::any_of(*cards, [](uint16_t card) { return card > hiddenCard; }))
            std::abort();
    return 0;
}
