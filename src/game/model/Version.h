#pragma once

#include "game/model/Types.h"
#include "platform/amf/Record.h"

namespace brivio {

class Version : public amf::Record {
    AMF_RECORD

    explicit Version(int major = 0, int minor = 0, int build = 0);

    int major;
    int minor;
    int build;

    /// Versions are compared by this number only.
    [[nodiscard]] int versionNumber() const;
    [[nodiscard]] QString toString() const override;
};

} // namespace brivio
