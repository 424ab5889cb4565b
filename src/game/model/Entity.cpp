/*
 * Compares records by id and by the address of their type, and prints them.
 */
#include "game/model/Entity.h"

namespace brivio {

bool Entity::equivalent(const Ref<const Entity>& other) const
{
    return other && !id.isEmpty() && id == other->id && &type() == &other->type();
}

QString Entity::toString() const
{
    return runtime::format("<{0}[{1}]>", className(), id);
}

} // namespace brivio
