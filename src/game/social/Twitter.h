#pragma once

#include "game/social/SocialTypes.h"

class QImage;

namespace kits {
class SocialKit;
}

namespace brivio {

class Twitter {
public:
    static void init(kits::SocialKit& kit);
    /// Decided once, by init().
    [[nodiscard]] static bool isAvailable() { return kit_ != nullptr; }
    /// Does nothing at all unless it is available.
    static void tweet(const QString& message, const QImage& image, DialogCallbacks<> callbacks);

private:
    static inline kits::SocialKit* kit_ = nullptr;
};

} // namespace brivio
