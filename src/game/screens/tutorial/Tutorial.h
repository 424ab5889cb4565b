#pragma once

namespace brivio {

class Tutorial {
public:
    static void start();
};

} // namespace brivio
