#pragma once

namespace brivio {

class ShareFirstGamePopup {
public:
    static void init();
};

} // namespace brivio
