#pragma once

namespace brivio {

class FBPeriodicRequestsHandler {
public:
    static void init();
};

} // namespace brivio
