#pragma once

#include "platform/amf/Fields.h"

// Shorthand for the source files that define field tables: RECORD(Class, Base, "alias", FIELD(name), ...)

#define FIELD(name) amf::field<&Self::name>(#name)
/// One part of an avatar held in `member`, under the field name that the record has always had for it.
#define AVATAR(member, part, name) amf::field<&Self::member, &AvatarLook::part>(name)
#define RECORD(Class, Base, alias, ...)                                                                                \
    const amf::RecordType& Class::staticType()                                                                         \
    {                                                                                                                  \
        using Self = Class;                                                                                            \
        static const auto type = amf::describe<Class, Base>(alias, {__VA_ARGS__});                                     \
        return type;                                                                                                   \
    }
