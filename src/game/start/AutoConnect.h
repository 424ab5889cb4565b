#pragma once

namespace brivio {

class AutoConnect {
public:
    static void updatedCachedCredentialsWithCurrentPlayer();
};

} // namespace brivio
