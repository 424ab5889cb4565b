#pragma once

namespace brivio {

class Tutorial {
public:
    /// It was played to its end before the player signed up.
    static inline bool anonymousTutorialFinished = false;

    static void start();
};

} // namespace brivio
