#pragma once

#include "platform/ui/ScrollContainer.h"

// Containers with a ready layout. They clip their content, and scroll when it outgrows them.

namespace brivio {

class HGroup : public ui::ScrollContainer {
public:
    explicit HGroup(const ui::HorizontalLayout& layout = {}, const ui::Objects& children = {});
};

class VGroup : public ui::ScrollContainer {
public:
    explicit VGroup(const ui::VerticalLayout& layout = {}, const ui::Objects& children = {});
};

class AnchorGroup : public ui::ScrollContainer {
public:
    AnchorGroup();
};

/// Blank space, in design pixels. A side that is not given measures nothing, unless a layout stretches it.
class Spacer : public ui::Control {
public:
    struct Size {
        std::optional<double> width;
        std::optional<double> height;
    };

    explicit Spacer(const Size& size = {});
};

} // namespace brivio
