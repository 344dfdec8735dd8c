#pragma once

// The parameter bag that popups are opened with and signals deliver.
//
//     JQVariant bag{{"title", title}, {"userNo", userNo}, {"info", reply}, {"callback", [](int day) {}}};
//     bag.GetString("Title");  bag.GetLong("userNo");  bag.GetObject<P_Club_Profile_RES>("info");
//     bag.Get<std::function<void(int)>>("callback");   bag.Get("panel", Panel::Info);
//
// Keys ignore case. Numbers and enumerators are kept as decimal text, so any getter that can hold them reads them.
// Anything else is copied in and read back under its own type; a lambda goes in as the std::function of its
// signature. A missing key gives the default quietly, a value of another type gives it with an error line.

#include <QHash>
#include <QString>
#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

class JQVariant {
    template <class T>
    static constexpr bool IsWhole = std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>);

public:
    struct Key {
        Key(const QString& name) : text(name.toLower()) {}
        Key(const char* name) : Key(QString(name)) {}
        Key(int number) : text(QString::number(number)) {}
        QString text;
    };

    struct Value {
        template <class T>
        requires(!std::is_same_v<T, Value>) Value(T value) {
            if constexpr (IsWhole<T>)
                held = QString::number(static_cast<int64_t>(value));
            else if constexpr (std::is_floating_point_v<T>)
                held = QString::number(value, 'g', 15);
            else if constexpr (std::is_null_pointer_v<T>)
                held.reset();
            else if constexpr (std::is_convertible_v<T, QString> && !std::is_same_v<T, QByteArray>)
                held = QString(std::move(value));
            else if constexpr (requires { std::function(value); })
                held = std::function(std::move(value));
            else
                held = std::move(value);
        }
        std::any held;
    };

    struct Entry {
        Key key;
        Value value;
    };

    static constexpr const char* _strDefaultKey = "__DEFAULTKEY__";

    JQVariant() = default;
    JQVariant(std::initializer_list<Entry> entries);
    // A bag of one value, under _strDefaultKey.
    static JQVariant Of(Value value);

    // Stores any value, in place of what the key held.
    void Append(const Key& key, Value value);
    void AppendString(const Key& key, const QString& text) { Append(key, text); }
    void AppendInt(const Key& key, int32_t number) { Append(key, number); }
    void AppendLong(const Key& key, int64_t number) { Append(key, number); }
    void AppendDouble(const Key& key, double number) { Append(key, number); }
    void AppendObject(const Key& key, Value object) { Append(key, std::move(object)); }
    void RemoveAt(const Key& key);

    bool IsExistKey(const Key& key) const;
    // For a key that may hold one of several types.
    template <class T>
    bool Holds(const Key& key) const {
        return std::any_cast<T>(Find(key)) != nullptr;
    }
    int Count() const;

    // The defaults are a null text and the lowest number of the type.
    QString GetString(const Key& key) const;
    int32_t GetInt(const Key& key) const;
    int64_t GetLong(const Key& key) const;
    double GetDouble(const Key& key) const;

    // The stored object itself, valid while the bag holds it, or null.
    template <class T>
    const T* GetObject(const Key& key) const {
        const std::any* held = Find(key);
        const T* object = std::any_cast<T>(held);
        if (held && !object)
            ReportWrongType(key);
        return object;
    }

    // A copy of any value: a flag, an enumerator, a record, a callback.
    template <class T>
    T Get(const Key& key, T fallback = {}) const {
        if constexpr (IsWhole<T>) {
            const std::optional<int64_t> number = ReadWhole(key);
            if (number && static_cast<int64_t>(static_cast<T>(*number)) == *number)
                return static_cast<T>(*number);
            if (number)
                ReportWrongType(key);
            return fallback;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ReadReal(key).value_or(fallback));
        } else {
            const T* object = GetObject<T>(key);
            return object ? *object : std::move(fallback);
        }
    }

private:
    const std::any* Find(const Key& key) const;
    // Text read as a number; text that is no number is reported.
    template <class Number, class Parse>
    std::optional<Number> ReadNumber(const Key& key, Parse parse) const;
    std::optional<int64_t> ReadWhole(const Key& key) const;
    std::optional<double> ReadReal(const Key& key) const;
    static void ReportWrongType(const Key& key);

    QHash<QString, std::any> _ht;
};
