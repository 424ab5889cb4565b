#pragma once

#include "platform/display/Container.h"

namespace brivio {

/// The arrow under a bubble, with a patch over the seam where they meet. Its position is the arrow's top-left corner.
class CalloutArrow : public display::Container {
public:
    CalloutArrow();
};

} // namespace brivio
