/*
 * Turns taps into TRIGGERED events and lays out a label, an icon and an accessory on a skin. A
 * change of the pressed state only invalidates the button; arrange() then picks the skin, icon and
 * label format for the current state, fits the label into the width that is left, sets the size
 * and places the parts. The toggle button adds a selection, which feeds into the same choice of
 * skin, icon and format.
 */
#include "platform/ui/Button.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

namespace {

QSizeF sizeOf(const ObjectPtr& object)
{
    return object ? footprint(*object) : QSizeF(0, 0);
}

} // namespace

Button::Button(QString label)
    : press_(*this,
             {.onTap = [this] { trigger(); },
              .onDownChanged = [this] { invalidate(); },
              .accepts =
                  [this](const display::Touch& touch) {
                      return isEnabled() && !(accessory_ && touch.target->isInside(*accessory_));
                  }})
    , label_(addPart(make<Label>(std::move(label))))
{
    label_->setTouchable(false);
}

void Button::trigger()
{
    dispatchEventWith(TRIGGERED);
}

void Button::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    // Drops a press that is under way, so that it cannot end in a tap on a disabled button.
    if (!enabled)
        press_.cancel();
}

void Button::setLabel(vec::Text label)
{
    if (label != label_->content())
        invalidate();
    label_->setContent(std::move(label));
}

void Button::setLabelFormat(TextFormat format)
{
    update(labelFormat_, std::move(format));
}

void Button::setSkins(StateSkins skins)
{
    // The up skin is measured only when it changes, so setting the same one again keeps the size
    // first taken as the minimum.
    if (skins.up != skins_.up)
        skinSize_ = sizeOf(skins.up);
    skins_ = std::move(skins);
    invalidate();
}

void Button::setIcons(StateSkins icons)
{
    icons_ = std::move(icons);
    replacePart(icon_, forState(icons_));
    invalidate();
}

void Button::setAccessory(ObjectPtr accessory)
{
    replacePart(accessory_, std::move(accessory));
}

ObjectPtr Button::forState(const StateSkins& skins) const
{
    // When the button is both disabled and selected, `selected` wins over `disabled`, which is
    // used only if there is no `selected`.
    const ObjectPtr& unselected = !isEnabled() ? skins.disabled : isDown() ? skins.down : skins.up;
    const ObjectPtr& selected = isEnabled() && isDown() ? skins.selectedDown : skins.selected;
    if (looksSelected() && (selected || skins.selected))
        return selected ? selected : skins.selected;
    return unselected ? unselected : skins.up;
}

void Button::showState()
{
    if (const ObjectPtr skin = forState(skins_); skin != background())
        setBackground(skin);
    replacePart(icon_, forState(icons_));
    label_->setTextFormat(currentLabelFormat());
    label_->setAlpha(isEnabled() ? 1 : disabledLabelAlpha_);
}

double Button::iconGap() const
{
    // UNLIMITED counts as no gap while measuring; placeContent() turns it into a spread across the
    // box.
    return icon_ && !label().isEmpty() && gap_ < UNLIMITED ? gap_ : 0;
}

QSizeF Button::accessoryRoom() const
{
    return accessory_ ? footprint(*accessory_) + QSizeF(gap_ < UNLIMITED ? gap_ : 0, 0) : QSizeF(0, 0);
}

void Button::arrange()
{
    showState();
    const QSizeF icon = sizeOf(icon_);
    const QSizeF accessory = accessoryRoom();
    const double besideLabel = icon.width() + iconGap() + accessory.width();
    // In a room 200 wide with 10 of padding on each side, an icon of 30, a gap of 5 and no
    // accessory, the label may take 145.
    label_->setMaxWidth(room().less(padding_).width.less(besideLabel).limit());
    const QSizeF text = footprint(*label_);

    const QSizeF content(text.width() + besideLabel, std::max({icon.height(), text.height(), accessory.height()}));
    // The skin's minimum holds for width and height separately: content of 80 by 20 with 10 of
    // padding all round, on a skin of 90 by 50, gives 100 by 50.
    setMeasuredSize((content + padding_.size()).expandedTo(skinSize_));

    const QRectF box = padding_.shrink(localBounds());
    if (accessory_)
        place(*accessory_, box, Align::Right, Align::Middle);
    placeContent(box.adjusted(0, 0, -accessory.width(), 0));
}

void Button::placeContent(const QRectF& box)
{
    const bool spread = gap_ == UNLIMITED && icon_ && !label().isEmpty();
    // A spread takes the whole box, so the icon and the label, aligned to opposite sides, end up
    // at its two ends. Otherwise the width is just theirs plus the gap, and the same alignment
    // sets them side by side.
    const double width = spread ? box.width() : sizeOf(icon_).width() + iconGap() + footprint(*label_).width();
    const QRectF content(box.x() + (box.width() - width) * leadingShare(horizontalAlign_), box.y(), width,
                         box.height());
    place(*label_, content, iconPosition_ == Align::Left ? Align::Right : Align::Left, Align::Middle);
    if (icon_)
        place(*icon_, content.translated(iconOffset_), iconPosition_, Align::Middle);
}

void Button::applyStyle()
{
    styles<Button>().apply(*this);
}

display::Object* Button::hitTestContent(QPointF point)
{
    Object* hit = Control::hitTestContent(point);
    // A point that hits no child, such as one between the icon and the label, still counts as the
    // button within its touch bounds.
    return hit || !touchBounds().contains(point) ? hit : this;
}

void Button::onDispose()
{
    skins_ = {};
    icons_ = {};
    Control::onDispose();
}

void ToggleButton::setSelected(bool selected)
{
    if (update(selected_, selected))
        dispatchEventWith(CHANGE);
}

void ToggleButton::trigger()
{
    Button::trigger();
    // TRIGGERED listeners still see the old selection, and if one calls setSelected(), its value
    // is flipped here afterwards.
    if (toggle_)
        setSelected(!selected_);
}

const TextFormat& ToggleButton::currentLabelFormat() const
{
    return selected_ && selectedLabelFormat_ ? *selectedLabelFormat_ : Button::currentLabelFormat();
}

void ToggleButton::applyStyle()
{
    styles<ToggleButton>().apply(*this);
}

} // namespace ui
