#pragma once

#include "game/model/Types.h"
#include "platform/amf/Record.h"

namespace brivio {

/// A backend record with an identity.
class Entity : public amf::Record {
    AMF_RECORD

    QString id;
    OptionalDate createdAt;
    OptionalDate updatedAt;
    /// Only the id is filled in.
    bool isKey = false;

    [[nodiscard]] QString className() const { return type().className(); }
    /// Of the same class and with the same id. A record without an id is equivalent to nothing, not even to itself.
    [[nodiscard]] bool equivalent(const Ref<const Entity>& other) const;
    /// A missing date is the earliest.
    [[nodiscard]] bool isNewerThan(const Entity& other) const { return updatedAt > other.updatedAt; }
    [[nodiscard]] QString toString() const override;
};

/// A predicate for searching lists: `findFirst(games, equivalentTo(game))`.
[[nodiscard]] inline auto equivalentTo(Ref<const Entity> entity)
{
    return [entity = std::move(entity)](const auto& other) { return entity && entity->equivalent(other); };
}

[[nodiscard]] inline auto hasId(QString id)
{
    return [id = std::move(id)](const auto& entity) { return entity && entity->id == id; };
}

} // namespace brivio
