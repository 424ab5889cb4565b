#pragma once

#include "game/model/Entity.h"

namespace brivio {

/// Merges reference data: a record is added when it is unknown and replaced only by a strictly newer one. An inactive
/// record is never added, and removes the older one. Returns whether anything has changed.
template<class T>
bool mergeNewer(RefList<T>& stored, const RefList<T>& incoming)
{
    const auto before = stored;
    for (const auto& record : incoming) {
        const auto known = findFirst(stored, equivalentTo(record));
        if (!record || (known && !record->isNewerThan(*known)))
            continue;
        bool isActive = true;
        if constexpr (requires { record->active; })
            isActive = record->active;
        if (isActive)
            replaceOrAppend(stored, record, equivalentTo(record));
        else
            std::erase(stored, known);
    }
    return stored != before;
}

} // namespace brivio
