#pragma once

#include "platform/amf/Record.h"

namespace brivio {

/// A person whom the nearby-players service knows.
class RoamlyUser : public amf::Record {
    AMF_RECORD

    /// The person's player id.
    QString id;
    QString name;
    QString nickname;
    int age = -1;
    QString distance;
    QString photoURL;

    /// From the service's JSON object.
    [[nodiscard]] static amf::Ref<RoamlyUser> fromObject(const amf::Value& object);
    [[nodiscard]] QString toString() const override;
};

} // namespace brivio
