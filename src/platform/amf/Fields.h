#pragma once

#include "platform/amf/Convert.h"

#include <initializer_list>

// One table per record drives encoding, decoding and the cycle sweep:
//
//     const amf::RecordType& Turn::staticType()
//     {
//         static const auto type = amf::describe<Turn, Entity>("com.example.Turn", {
//             amf::field<&Turn::game>("game"),
//             amf::field<&Turn::answerTimes>("answerTimes"),
//         });
//         return type;
//     }

namespace amf {

namespace detail {

template<class Class, class T>
Class classOf(T Class::*);

/// The member, or the member of a member along the path.
template<auto member, auto... path>
auto& memberOf(Record& record)
{
    return ((static_cast<decltype(classOf(member))&>(record).*member).*....*path);
}

template<auto member, auto... path>
const auto& memberOf(const Record& record)
{
    return ((static_cast<const decltype(classOf(member))&>(record).*member).*....*path);
}

void visitLinks(const Value& value, const LinkVisitor& visit);

template<class T>
void visitLinks(const T& value, const LinkVisitor& visit)
{
    if constexpr (std::is_convertible_v<T, Ref<Record>>) {
        if (value)
            visit(*value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& entry : value)
            visitLinks(entry.second, visit);
    } else if constexpr (requires { typename T::allocator_type; }) {
        for (const typename T::value_type& item : value)
            visitLinks(item, visit);
    }
}

RecordType describe(QString alias, const RecordType* base, std::initializer_list<Field> fields, Record* (*construct)());

} // namespace detail

/// A member, or with a path a member of a member: `field<&Player::avatar, &AvatarLook::hair>("avatarHair")` keeps a
/// value type's parts as fields of the record's own.
template<auto member, auto... path>
[[nodiscard]] Field field(const char* name)
{
    using T = std::remove_reference_t<decltype(detail::memberOf<member, path...>(std::declval<Record&>()))>;
    return {
        .name = QString::fromLatin1(name),
        .get = [](const Record& record) { return toValue(detail::memberOf<member, path...>(record)); },
        .set = [](Record& record,
                  const Value& value) { detail::memberOf<member, path...>(record) = fromValue<T>(value); },
        .visitLinks =
            [](const Record& record, const LinkVisitor& visit) {
                detail::visitLinks(detail::memberOf<member, path...>(record), visit);
            },
        .clear = [](Record& record) { detail::memberOf<member, path...>(record) = T{}; },
    };
}

/// A member that holds records but does not travel. The sweep must know it, or cycles through it are never freed.
template<auto member>
[[nodiscard]] Field localField(const char* name)
{
    Field local = field<member>(name);
    local.travels = false;
    return local;
}

template<class T, class Base = Record>
[[nodiscard]] RecordType describe(QString alias, std::initializer_list<Field> fields)
{
    const RecordType* base = nullptr;
    if constexpr (!std::is_same_v<Base, Record>)
        base = &Base::staticType();
    Record* (*construct)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>)
        construct = []() -> Record* { return new T(); };
    return detail::describe(std::move(alias), base, fields, construct);
}

} // namespace amf
