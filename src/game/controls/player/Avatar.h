#pragma once

namespace brivio {

class Avatar {
public:
    static void updateAllAvatars();
};

} // namespace brivio
