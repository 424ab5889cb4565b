#pragma once

namespace brivio {

class FindOpponentScreen {
public:
    static void findQuickGameFromHome();
};

} // namespace brivio
