#include "platform/amf/Fields.h"

namespace amf::detail {

void visitLinks(const Value& value, const LinkVisitor& visit)
{
    // A shared list may be held from outside the records, so what it holds has to count as a root.
    if (value.isShared())
        return;
    if (value.type() == Value::Type::Record)
        visit(*value.asRecord());
    else if (value.type() == Value::Type::Map)
        visitLinks(value.asMap(), visit);
    else if (value.isList())
        visitLinks(value.asList(), visit);
}

RecordType describe(QString alias, const RecordType* base, std::initializer_list<Field> fields, Record* (*construct)())
{
    RecordType type{std::move(alias), base ? base->fields : std::vector<Field>(), construct};
    type.fields.insert(type.fields.end(), fields);
    return type;
}

} // namespace amf::detail
