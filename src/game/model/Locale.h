/*
 * A record of three strings, whose constructor defaults also allow an empty one to be made without
 * arguments.
 */
#pragma once

#include "platform/amf/Record.h"

namespace brivio {

class Locale : public amf::Record {
    AMF_RECORD

    explicit Locale(QString cluster = {}, QString language = {}, QString country = {});

    QString cluster;
    QString language;
    QString country;

    [[nodiscard]] QString toString() const override;
};

} // namespace brivio
