#pragma once

#include "game/model/Entity.h"

namespace brivio {

/// A group that the backend has put the player in. It overrides each key of `configs` with the value at that index.
class ABTestGroup : public Entity {
    AMF_RECORD

    QString testName;
    QString groupName;
    double cohortSplit = 0;
    QStringList configs;
    amf::Array values;
    bool active = false;
};

} // namespace brivio
