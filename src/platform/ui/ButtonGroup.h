#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

namespace ui {

struct ButtonDescriptor {
    QString label;
    std::function<void()> triggered;
};

using ButtonDescriptors = std::vector<ButtonDescriptor>;

/// Style names by position. An empty one falls back to `all`; an only item takes `single`, or else `first`.
struct PositionStyles {
    QString all;
    QString first;
    QString last;
    QString single;

    [[nodiscard]] QString at(int index, int count) const;
    bool operator==(const PositionStyles&) const = default;
};

/// One button per descriptor, as children of a group: a justified column until it is given another layout.
class ButtonGroup : public Group {
public:
    using ButtonFactory = std::function<Ptr<Button>()>;

    /// The style name of the buttons that are given no other.
    static constexpr auto BUTTON_STYLE = "ButtonGroup.Button";
    /// After the descriptor's own function has run.
    static constexpr runtime::EventType<ButtonDescriptor> TRIGGERED{"groupButtonTriggered"};

    explicit ButtonGroup(ButtonDescriptors descriptors = {});

    /// Each of these setters makes the buttons anew.
    [[nodiscard]] const ButtonDescriptors& descriptors() const { return descriptors_; }
    void setDescriptors(ButtonDescriptors descriptors);
    void setButtonFactory(ButtonFactory factory);
    void setButtonStyles(PositionStyles styles);

    /// Validates the group first, so the buttons exist and are in place.
    [[nodiscard]] const std::vector<Ptr<Button>>& buttons();

protected:
    void arrange() override;
    void applyStyle() override;
    void onDispose() override;

private:
    void invalidateButtons();
    void rebuild();
    void press(const ButtonDescriptor& descriptor);

    ButtonDescriptors descriptors_;
    ButtonFactory factory_ = [] { return make<Button>(); };
    PositionStyles buttonStyles_;
    std::vector<Ptr<Button>> buttons_;
    bool stale_ = true;
};

} // namespace ui
