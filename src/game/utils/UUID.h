#pragma once

#include <QString>

namespace brivio {

class UUID {
public:
    /// 36 characters, in the form 8-4-4-4-12. It tells devices apart and is no secret.
    [[nodiscard]] static QString generate();
};

} // namespace brivio
