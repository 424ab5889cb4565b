#pragma once

namespace brivio {

class AvatarParts {
public:
    static void init();
};

} // namespace brivio
