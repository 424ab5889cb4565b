#pragma once

namespace brivio {

class RoamlyManager {
public:
    static void init();
};

} // namespace brivio
