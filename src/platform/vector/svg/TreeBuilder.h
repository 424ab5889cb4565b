#pragma once

#include "platform/vector/Container.h"
#include "platform/vector/svg/Element.h"

namespace vec::svg {

/// The tree of an expanded symbol. Only what code can address or Qt cannot draw becomes a node of its own: named
/// elements, timelines, texts, masks and filters. The shapes between them stay together as drawings.
[[nodiscard]] ContainerPtr buildTree(const Element& symbol);

} // namespace vec::svg
