#pragma once

// The name of an enumerator, for log lines: EnumName(_e_gps::network) is "network". Values below 256 and single bits
// are known by name; anything else reads as its number. The names are taken from the compiler's function signatures,
// so nothing but a log may depend on them. Result codes have ErrorName.

#include <QString>

#include <array>
#include <cstdint>
#include <utility>

namespace enum_name {

// 0 to 255, then the remaining bits of 31.
inline constexpr size_t kCandidates = 256 + 23;
constexpr int64_t Candidate(size_t index) {
    return index < 256 ? static_cast<int64_t>(index) : int64_t{256} << (index - 256);
}

template <auto Value>
const char* Signature() {
    return Q_FUNC_INFO;
}

template <class Enum, size_t... Index>
const char* SignatureOf(int64_t number, std::index_sequence<Index...>) {
    static constexpr std::array kSignatures{&Signature<static_cast<Enum>(Candidate(Index))>...};
    for (size_t index = 0; index < kSignatures.size(); ++index) {
        if (Candidate(index) == number)
            return kSignatures[index]();
    }
    return "";
}

QString NameIn(const char* signature, int64_t number);

} // namespace enum_name

template <class Enum>
QString EnumName(Enum value) {
    using namespace enum_name;
    const auto number = static_cast<int64_t>(value);
    return NameIn(SignatureOf<Enum>(number, std::make_index_sequence<kCandidates>()), number);
}
