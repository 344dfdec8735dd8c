#pragma once

#include <QString>
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

// Format("{0} of {1:N0}", a, b). Formats come from downloaded files, so nothing here throws or grows without bound:
// a placeholder that is malformed or names no argument stays in the text as it is. "{{" and "}}" are braces.
//
// A placeholder is {index[,width][:specifier]}. Numbers know D2 (zero-padded), X2 (hexadecimal), F1 (decimals), N1
// (decimals and grouping), P (percent) and pictures such as "#,0.00", "#,0.#" and "00". The point is always "." and
// the group mark ",". Integers never pass through a float. A bool reads "True" or "False", an enumerator its number.
struct FormatArgument {
    FormatArgument(QString text) : value(std::move(text)) {}
    FormatArgument(const char* text) : value(QString::fromUtf8(text)) {}
    FormatArgument(const QByteArray& text) : value(QString::fromUtf8(text)) {}
    FormatArgument(QStringView text) : value(text.toString()) {}
    FormatArgument(QChar character) : value(QString(character)) {}

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> FormatArgument(T number) {
        if constexpr (std::same_as<T, bool>)
            value = QString(number ? "True" : "False");
        else if constexpr (std::floating_point<T>)
            value = number;
        else if constexpr (std::unsigned_integral<T>)
            value = static_cast<uint64_t>(number);
        else
            value = static_cast<int64_t>(number);
    }

    std::variant<QString, int64_t, uint64_t, float, double> value;
};

QString FormatList(const QString& format, std::span<const FormatArgument> arguments);

// One value with one specifier: FormatValue(1234, "#,0") is "1,234".
QString FormatValue(const FormatArgument& argument, const QString& specifier);

template <class... Arguments>
QString Format(const QString& format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}
