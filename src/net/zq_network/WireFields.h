#pragma once

// The field list of a message or record. The type of a field is its wire form, little-endian throughout:
//
//   bool, intN_t, uintN_t, float, double   their own width; any non-zero byte reads as true
//   an enumeration                  the width of its underlying type; values without a name are kept
//   QString                         u16 length, 7-bit ASCII, a zero byte; other characters become '?'
//   WString                         the same in UTF-8. The length counts the zero, and is 0 for an empty text
//   std::vector<T>                  u16 count, then the items
//   a struct with WIRE_FIELDS       its fields, inline
//
// Hundreds of files include these lists, so a list instantiates nothing until its class is encoded or decoded, and
// then only a constant description that the non-template reader, writer and printer walk.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

// Names the fields of the enclosing struct, in wire order.
#define WIRE_FIELDS(...)                                                                                               \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor_) {                                                                              \
        visitor_.Visit(#__VA_ARGS__, {__VA_ARGS__});                                                                   \
    }

// A QString that travels as UTF-8.
struct WString : QString {
    using QString::QString;
    WString() = default;
    WString(QString text) : QString(std::move(text)) {}
};

// A list whose count is read as a signed number: a negative count means no items.
template <class T>
struct SignedCountList : std::vector<T> {
    using std::vector<T>::vector;
    SignedCountList() = default;
    SignedCountList(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

namespace wire {

struct Field;

class FieldVisitor {
public:
    // `names` is the field list as written: "a, b, c".
    virtual void Visit(const char* names, std::initializer_list<Field> fields) = 0;

protected:
    ~FieldVisitor() = default;
};

enum class Kind : uint8_t { Bool, Signed, Unsigned, Double, Ascii, Utf8, Record, List };

struct Type {
    Kind kind;
    uint8_t width = 0; // of a bool or number, in bytes

    void (*visit)(void* record, FieldVisitor&) = nullptr;

    bool signedCount = false;
    uint8_t itemWidth = 0; // of a list's items, when they are bools or numbers
    size_t (*count)(const void* list) = nullptr;
    Field (*item)(void* list, size_t index) = nullptr;
    Field (*append)(void* list) = nullptr;
};

template <class T>
constexpr Type Describe();

template <class T>
inline constexpr Type kTypeOf = Describe<T>();

// A reference to a value of any wire type.
struct Field {
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, Field>) Field(T& target) : value(&target), type(&kTypeOf<T>) {}

    void* value;
    const Type* type;
};

template <class T>
constexpr Type Describe() {
    if constexpr (std::is_same_v<T, bool>) {
        return {Kind::Bool, 1};
    } else if constexpr (std::is_enum_v<T>) {
        return Describe<std::underlying_type_t<T>>();
    } else if constexpr (std::is_integral_v<T>) {
        return {std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned, sizeof(T)};
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        return {Kind::Double, sizeof(T)};
    } else if constexpr (std::is_same_v<T, QString>) {
        return {Kind::Ascii};
    } else if constexpr (std::is_same_v<T, WString>) {
        return {Kind::Utf8};
    } else if constexpr (requires { typename T::value_type; }) {
        return {.kind = Kind::List,
                .signedCount = std::is_same_v<T, SignedCountList<typename T::value_type>>,
                .itemWidth = Describe<typename T::value_type>().width,
                .count = [](const void* list) { return static_cast<const T*>(list)->size(); },
                .item = [](void* list, size_t index) { return Field((*static_cast<T*>(list))[index]); },
                .append = [](void* list) { return Field(static_cast<T*>(list)->emplace_back()); }};
    } else {
        return {.kind = Kind::Record,
                .visit = [](void* record, FieldVisitor& visitor) { static_cast<T*>(record)->VisitFields(visitor); }};
    }
}

} // namespace wire
