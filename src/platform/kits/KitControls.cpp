/*
 * Builds the plain labels, buttons, boxes and pictures that the kits' dialogs are made of, and the
 * layer that carries them above the application. Lengths are given in design units and pass
 * through points(), so everything follows one scale. A layer is built first and appears only with
 * show(), which also gives it the focus.
 */
#include "platform/kits/KitControls.h"

#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"
#include "platform/ui/DesignScale.h"
#include "platform/vector/Shape.h"

namespace kits {

using display::make;

namespace {

// The empty applyStyle() leaves the formats and skins set by the functions below as they are.
template<class Control>
class Unstyled : public Control {
public:
    using Control::Control;

private:
    void applyStyle() override { }
};

vec::TextFormat formatOf(const Ink& ink)
{
    return {
        .font = ink.bold ? "LatoBold" : "Lato",
        .size = points(ink.size),
        .color = ink.color,
        .bold = ink.bold,
        .align = ink.align,
    };
}

} // namespace

Phrase::operator QString() const
{
    // The list of languages must not be empty. Only its first entry counts: "fr-CA" gives French,
    // "en" followed by "fr" gives English.
    return runtime::Device::current().languages.first().startsWith("fr") ? french : english;
}

double points(double length)
{
    return length * ui::designScale();
}

ui::ObjectPtr roundedBox(Rgb color, double radius)
{
    // The extra pixel keeps the curve out of the part that stretches. At scale 1, a radius of 14
    // gives corners of 15 and a box of 32 by 32, whose middle 2 by 2 starts at 15.
    const double corner = std::ceil(points(radius)) + 1;
    vec::Shape shape;
    shape.fillRoundedRect({0, 0, 2 * corner + 2, 2 * corner + 2}, points(radius), QColor(color));
    const auto texture = display::Texture::fromImage(vec::toBitmap(shape));
    return make<display::Scale9Image>(display::Scale9Textures{texture, QRectF(corner, corner, 2, 2)});
}

Ptr<ui::Label> kitLabel(const QString& text, const Ink& ink)
{
    const auto label = make<Unstyled<ui::Label>>(text, formatOf(ink));
    label->setWordWrap(true);
    return label;
}

Ptr<ui::Button> kitButton(const QString& label, Rgb fill, Rgb labelColor)
{
    const auto button = make<Unstyled<ui::Button>>(label);
    button->setSkins({.up = roundedBox(fill, 14), .down = roundedBox(QColor(fill).darker(112).rgb(), 14)});
    button->setLabelFormat(formatOf({.size = 28, .color = labelColor, .bold = true}));
    button->setPadding({0, points(20)});
    button->setGap(points(18));
    button->setMinHeight(points(72));
    return button;
}

ui::ObjectPtr kitPicture(const QImage& picture, double side)
{
    const int pixels = qRound(points(side));
    // Never enlarges: for a side of 100 pixels, 200 by 100 becomes 100 by 50, while 50 by 50 stays
    // as it is.
    const bool fits = picture.width() <= pixels && picture.height() <= pixels;
    return make<display::Image>(display::Texture::fromImage(
        fits ? picture : picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

KitLayer::KitLayer(Rgb color, double alpha)
    : Group(ui::AnchorLayout{})
{
    setBackground(make<display::Quad>(1, 1, color, alpha));
    setSize(display::stage().size());
}

void KitLayer::show(std::function<void()> onBack)
{
    display::stage().overlay().addChild(shared());
    // Ends a touch that began on what lies beneath, so that it does not carry on there.
    display::stage().input().cancelTouch();
    display::stage().input().setFocus(shared());
    addEventListener(display::KEY_DOWN, this, [this, onBack = std::move(onBack)](const display::KeyPress& press) {
        if (press.key != display::Key::Back)
            return;
        // Marks the key as handled, then removes the layer before onBack runs, so onBack can show
        // another one.
        press.defaultPrevented = true;
        dispose();
        onBack();
    });
}

} // namespace kits
