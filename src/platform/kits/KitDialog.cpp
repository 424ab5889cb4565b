/*
 * Stacks a card's contents in the order in which the caller adds them, above a dimmed layer: the
 * heading first, the dismissing button last. Choices and buttons go through closeOn(), which
 * disposes the dialog before running the action, while options keep it open and report each
 * change. open() must come last, since it adds the final button and shows the layer.
 */
#include "platform/kits/KitDialog.h"

#include "platform/runtime/Http.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/vector/Bitmap.h"

namespace kits {

using display::make;

namespace {

// Small text on white and on the pale rows needs a contrast of 4.5 to 1.
constexpr Rgb ACCENT = 0x304FFE;
constexpr Rgb MUTED = 0x546E7A;
constexpr Rgb PALE = 0xE8EDF2;
constexpr Rgb TICKED = 0xC5F0C8;
constexpr Rgb TEXT = 0x263238;
constexpr double PORTRAIT_SIDE = 56;
constexpr double MARGIN = 44;

// Scrolls vertically only, once the rows need more than 480 points, so that a long list leaves
// room for the buttons.
class Rows : public ui::ScrollContainer {
public:
    Rows()
        : ScrollContainer(ui::VerticalLayout{.gap = points(8)})
    {
        setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
        setMaxHeight(points(480));
    }

private:
    void applyStyle() override { }
};

} // namespace

KitDialog::KitDialog(const QString& service, const QString& title, const QString& message)
    : KitLayer(0x000000, 0.6)
    , card_(make<ui::Group>(ui::VerticalLayout{.gap = points(16), .padding = points(28)}))
{
    card_->setBackground(roundedBox(display::WHITE, 28));
    // Anchored left and right, the card takes its width from the stage less the margins; its
    // height comes from its contents.
    addAnchored(card_, {.right = points(MARGIN), .left = points(MARGIN), .verticalCenter = 0});

    const QString standIn = Phrase{"Local stand-in", "Simulation locale"};
    card_->addChild(kitLabel((service + "  ·  " + standIn).toUpper(), {.size = 18, .color = ACCENT, .bold = true}));
    card_->addChild(kitLabel(title, {.size = 34, .bold = true}));
    // Cutting the text at 400 characters bounds the height it can take.
    if (!message.isEmpty())
        card_->addChild(kitLabel(message.left(400), {.size = 25, .color = MUTED}));
}

void KitDialog::addPicture(const QImage& picture)
{
    if (!picture.isNull())
        card_->add<ui::Group>(ui::HorizontalLayout{.horizontalAlign = ui::Align::Center},
                              ui::Objects{kitPicture(picture, 300)});
}

void KitDialog::addChoice(Action choice, const QString& pictureUrl)
{
    closeOn(*addRow(choice.label, pictureUrl), std::move(choice.run));
}

void KitDialog::addOption(const QString& label, const QString& pictureUrl, std::function<void(bool)> onChange)
{
    // A plain pointer, because a shared one held by the row's own listener would keep the row
    // alive.
    ui::Button* row = addRow(label, pictureUrl).get();
    row->onTriggered(this, [row, label, onChange = std::move(onChange)] {
        // The label itself holds the state. A first tap turns "Ann" into "Ann  ✓" and reports
        // true; the next finds a different text, restores "Ann" and reports false. Nothing else
        // may change the label of such a row.
        const bool isTicked = row->label() == label;
        row->setLabel(isTicked ? label + "  ✓" : label);
        row->setSkins({.up = roundedBox(isTicked ? TICKED : PALE, 14)});
        onChange(isTicked);
    });
}

void KitDialog::addButton(Action action)
{
    // The first button added gets the accent fill, the later ones the pale one.
    const bool isFirst = !std::exchange(hasButton_, true);
    const auto button = kitButton(action.label, isFirst ? ACCENT : PALE, isFirst ? display::WHITE : ACCENT);
    closeOn(*card_->addChild(button), std::move(action.run));
}

void KitDialog::open(Action dismiss)
{
    // The action is copied, not moved, because the back key needs it as well.
    closeOn(*card_->addChild(kitButton(dismiss.label, display::WHITE, MUTED)), dismiss.run);
    show(dismiss.run);
}

Ptr<ui::Button> KitDialog::addRow(const QString& label, const QString& pictureUrl)
{
    // Created with the first row, so the list stands in the card where that first choice or option
    // was added.
    if (!rows_)
        rows_ = card_->add<Rows>();
    auto row = rows_->addChild(kitButton(label, PALE, TEXT));
    row->setHorizontalAlign(ui::Align::Left);
    if (pictureUrl.isEmpty())
        return row;
    // The row is usable without waiting for its picture. An answer that does not decode leaves it
    // without an icon.
    runtime::HttpExchange::send(runtime::HttpRequest::get(pictureUrl), row.get(),
                                [row = row.get()](const auto& answer) {
                                    if (const auto picture = vec::decodePicture(answer.body))
                                        row->setIcons({.up = kitPicture(*picture, PORTRAIT_SIDE)});
                                });
    return row;
}

void KitDialog::closeOn(ui::Button& button, std::function<void()> action)
{
    // Disposing first lets the action open another dialog without this one in the way.
    button.onTriggered(this, [this, action = std::move(action)] {
        dispose();
        action();
    });
}

} // namespace kits
