#pragma once

#include "game/model/Entity.h"

namespace brivio {

class LocalizedString : public Entity {
    AMF_RECORD

    /// The key, such as "STD_OK".
    QString name;
    QString content;

    [[nodiscard]] QString toString() const override { return "<LocalizedString:[name:" + name + "]>"; }
};

} // namespace brivio
