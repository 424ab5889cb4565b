/*
 * Builds adverts from a fixed table, either as a layer with a close button or as a row for a
 * banner. Both kinds draw on the same counter, so showing one moves the turn on for the other. The
 * layer puts itself on show and disposes itself, while the banner is handed to the caller, who
 * places and removes it. Clicks and closing are reported through the caller's handlers.
 */
#include "platform/kits/AdCards.h"

#include "platform/display/Quad.h"
#include "platform/kits/KitControls.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/vector/Bitmap.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kits {

using display::make;
using display::WHITE;
using ui::Align;

namespace {

// The emblem is a fragment with no svg element of its own; emblemOf() supplies that, along with a
// white disc behind the shapes.
struct Advert {
    /// White text of any size stands on it at 4.5 to 1 or more.
    Rgb color;
    Phrase name;
    Phrase slogan;
    /// SVG shapes in a square of 100.
    const char* emblem;
};

constexpr Advert ADVERTS[] = {
    {0x5E35B1,
     {"Moonhop Travel", "Voyages Sautelune"},
     {"Weekends with less gravity", "Des week-ends sans gravité"},
     R"(<path d="M40 66 50 90 60 66z" fill="#FFB300"/><path d="M37 48 24 70l15-4h22l15 4-13-22z" fill="#EF5350"/>
        <path d="M50 10C66 24 67 48 61 68H39C33 48 34 24 50 10z" fill="#5E35B1"/>
        <circle cx="50" cy="38" r="7" fill="#B3E5FC"/>)"},
    {0x00796B,
     {"Snail Mail Express", "Escargot Express"},
     {"It gets there in the end", "Ça finit toujours par arriver"},
     R"(<path d="M12 74h58q14 0 14-16V40q0-7-7-7t-7 7v20H30z" fill="#FFB74D"/><circle cx="43" cy="48" r="23" fill="#00796B"/>
        <path d="M43 48a4 4 0 0 1 8 0 9 9 0 0 1-18 0 14 14 0 0 1 26-6" fill="none" stroke="#FFF" stroke-width="3.5"
        stroke-linecap="round"/><circle cx="78" cy="42" r="2.2" fill="#263238"/>)"},
    {0xBF360C,
     {"Cloud Nine Cones", "Cornets Septième Ciel"},
     {"Three scoops of weather", "Trois boules de beau temps"},
     R"(<path d="M32 50h36L50 92z" fill="#FFB74D"/><circle cx="38" cy="43" r="14" fill="#F48FB1"/>
        <circle cx="62" cy="43" r="14" fill="#81C784"/><circle cx="50" cy="26" r="14" fill="#8D6E63"/>)"},
};

constexpr Phrase NOTICE{"ADVERT  ·  LOCAL STAND-IN", "PUBLICITÉ  ·  SIMULATION LOCALE"};

const Advert& nextAdvert()
{
    // The counter lives across calls: with three adverts, the fourth call has 3 % 3 = 0 and
    // returns the first again. The reference points into the constant table, so it stays valid.
    static std::size_t shown = 0;
    return ADVERTS[shown++ % std::size(ADVERTS)];
}

ui::ObjectPtr emblemOf(const Advert& advert, double side)
{
    // The disc exactly fills the view box: its radius of 58 around (50, 50) reaches from -8 to
    // 108, which leaves a rim around the emblem's square of 100.
    const QByteArray disc = R"(<svg viewBox="-8 -8 116 116"><circle cx="50" cy="50" r="58" fill="#FFF"/>)";
    QImage bitmap = vec::makeBitmap(QSize(1, 1) * points(side));
    QPainter painter(&bitmap);
    QSvgRenderer(disc + advert.emblem + "</svg>").render(&painter);
    // The painter would otherwise stay active on the bitmap until the function returns, after the
    // bitmap has been handed on.
    painter.end();
    return kitPicture(bitmap, side);
}

Ptr<ui::Button> clickButton(const Advert& advert, std::function<void()> onClick)
{
    auto button = kitButton(Phrase{"Learn more", "En savoir plus"}, WHITE, advert.color);
    // The handler captures a plain pointer because a shared one, stored in the button's own
    // listener, would keep the button alive for ever.
    button->onTriggered(button.get(), [button = button.get(), onClick = std::move(onClick)] {
        button->setLabel(Phrase{"Thanks!", "Merci !"});
        onClick();
    });
    return button;
}

} // namespace

void showInterstitialCard(std::function<void()> onClick, std::function<void()> onClose)
{
    const Advert& advert = nextAdvert();
    const auto layer = make<KitLayer>(advert.color, 1);
    const auto click = clickButton(advert, std::move(onClick));
    click->setSize(points(340), points(88));
    const ui::Objects content{
        emblemOf(advert, 320),
        kitLabel(advert.name, {.size = 52, .color = WHITE, .bold = true}),
        kitLabel(advert.slogan, {.size = 32, .color = WHITE}),
        click,
    };
    const ui::VerticalLayout column{points(30), points(30), Align::Center, Align::Middle};
    layer->addAnchored(make<ui::Group>(column, content), ui::Anchors::fill());
    layer->addAnchored(kitLabel(NOTICE, {.size = 18, .color = WHITE, .bold = true}),
                       {.bottom = points(30), .horizontalCenter = 0});

    // darker(150) divides the brightness by 1.5, so the button stands out from the card and its
    // white text has even more contrast than text on the card.
    const auto close = kitButton(Phrase{"Close", "Fermer"}, QColor(advert.color).darker(150).rgb(), WHITE);
    layer->addAnchored(close, {.top = points(20), .right = points(20)});
    // The layer is captured as a plain pointer, again to avoid a cycle, and is disposed before
    // onClose runs, so the handler finds the advert already gone. onClose is copied, not moved,
    // because show() needs it below.
    const auto leave = [layer = layer.get(), onClose] {
        layer->dispose();
        onClose();
    };
    close->onTriggered(layer.get(), leave);
    // On a phone, coming back to the application is leaving the advert.
    runtime::Lifecycle::events().addEventListener(runtime::Lifecycle::ACTIVATE, layer.get(), leave);
    layer->show(onClose);
}

// Unlike the other card this has no close button and is given no size or position here; Banner
// sets both in placeCard() and disposes the card in remove().
ui::ControlPtr makeBannerCard(std::function<void()> onClick)
{
    const Advert& advert = nextAdvert();
    const auto texts = make<ui::Group>(ui::VerticalLayout{.gap = points(2)},
                                       ui::Objects{
                                           kitLabel(advert.name, {28, WHITE, true, vec::TextAlign::Left}),
                                           kitLabel(NOTICE, {15, WHITE, false, vec::TextAlign::Left}),
                                       });
    texts->setPercentSize({.width = 100});
    const auto click = clickButton(advert, std::move(onClick));
    click->setMinHeight(points(60));
    const ui::HorizontalLayout row{.gap = points(14), .padding = {0, points(14)}, .verticalAlign = Align::Middle};
    const auto card = make<ui::Group>(row, ui::Objects{emblemOf(advert, 72), texts, click});
    card->setBackground(make<display::Quad>(1, 1, advert.color));
    return card;
}

} // namespace kits
