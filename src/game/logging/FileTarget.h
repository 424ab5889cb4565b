#pragma once

#include "platform/runtime/LogTargets.h"

namespace brivio {

/// The log file of one launch, which opens with a header.
class FileTarget : public runtime::FileLogTarget {
public:
    explicit FileTarget(const QString& path);
};

} // namespace brivio
