/*
 * Builds one strip for each part of the look, bound by member pointers to a field and to a
 * callback. The strips work with page indices and the record with part numbers; the ORDER lists
 * translate between the two in both directions. Choices stay in the strips until getUpdatedPlayer
 * copies them into the record, and restoreInitialAvatar puts back the look saved at set-up.
 */
#include "game/controls/player/AvatarEditor.h"

#include "game/Design.h"
#include "game/controls/player/AvatarPartSelector.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/model/BackendError.h"
#include "game/model/Player.h"

#include <numeric>

namespace brivio {

namespace {

// Both ends are included: numbers(1, 4) gives 1, 2, 3, 4.
std::vector<int> numbers(int first, int last)
{
    std::vector<int> list(last - first + 1);
    std::iota(list.begin(), list.end(), first);
    return list;
}

/// A number that the list does not offer selects its first entry.
int pageOf(const std::vector<int>& list, int partNumber)
{
    const auto found = std::ranges::find(list, partNumber);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

} // namespace

const std::vector<int> AvatarEditor::FACES_ORDER = numbers(0, 3);
// This list starts at 1, so page and number differ: hair 5 sits on page 4. Code that handles a
// selection must go through the list and not use the page as a part number.
const std::vector<int> AvatarEditor::HAIRS_ORDER = numbers(1, 92);
const std::vector<int> AvatarEditor::EYES_ORDER = numbers(0, 24);
const std::vector<int> AvatarEditor::MOUTHS_ORDER = numbers(1, 31);
const std::vector<int> AvatarEditor::ACCESSORIES_ORDER = numbers(0, 23);

AvatarEditor::AvatarEditor(Ref<Player> player)
    : player_(std::move(player))
{
}

void AvatarEditor::initialize()
{
    Player& player = *player_;
    initialLook_ = player.avatar;
    // A record without hair or mouth gets the first that the strips offer.
    if (player.avatar.mouth == 0)
        player.avatar.mouth = MOUTHS_ORDER.front();
    if (player.avatar.hair == 0)
        player.avatar.hair = HAIRS_ORDER.front();

    strips_.reserve(5);
    addStrip(AvatarParts::TYPE_FACE, FACES_ORDER, &AvatarLook::face, &AvatarEditor::onFaceChange).selector->isFirst =
        true;
    addStrip(AvatarParts::TYPE_HAIR, HAIRS_ORDER, &AvatarLook::hair, &AvatarEditor::onHairChange);
    addStrip(AvatarParts::TYPE_EYES, EYES_ORDER, &AvatarLook::eyes, &AvatarEditor::onEyesChange);
    addStrip(AvatarParts::TYPE_MOUTH, MOUTHS_ORDER, &AvatarLook::mouth, &AvatarEditor::onMouthChange);
    addStrip(AvatarParts::TYPE_ACCESSORY, ACCESSORIES_ORDER, &AvatarLook::accessory, &AvatarEditor::onAccessoryChange)
        .selector->isLast = true;
}

AvatarEditor::Strip& AvatarEditor::addStrip(int type, const std::vector<int>& list, int AvatarLook::*part,
                                            PartCallback AvatarEditor::*onChange)
{
    // Only the address of the list is kept, so it must outlive the editor, as the static ORDER
    // lists do.
    Strip& strip = strips_.emplace_back(Strip{
        .selector = make<AvatarPartSelector>(static_cast<AvatarParts::Type>(type), list),
        .list = &list,
        .onChange = onChange,
        .part = part,
    });
    strip.selector->setSelectedPart(pageOf(list, player_->avatar.*part));
    // Captures the index and not the reference, since a strip's address would change if the vector
    // grew.
    strip.selector->onChange = [this, index = strips_.size() - 1] { reportChange(strips_[index]); };
    addChild(strip.selector);
    return strip;
}

void AvatarEditor::reportChange(const Strip& strip)
{
    // The callback is read through the member pointer at the moment of the change, so one assigned
    // after set-up is called too.
    callIfSet(this->*strip.onChange, strip.list->at(strip.selector->selectedPart()));
}

void AvatarEditor::draw()
{
    double top = 0;
    for (const Strip& strip : strips_) {
        strip.selector->setWidth(width());
        ui::place(*strip.selector, 0, top);
        top += dp(strip.selector->designHeight());
    }
    setMeasuredSize(width(), top);
}

Ref<Player> AvatarEditor::getUpdatedPlayer()
{
    // Before set-up there are no strips, and the record is returned as it stands.
    for (const Strip& strip : strips_)
        player_->avatar.*strip.part = strip.list->at(strip.selector->selectedPart());
    return player_;
}

void AvatarEditor::restoreInitialAvatar()
{
    // The player is null after disposal, and there is then no record to write to.
    if (player_)
        AvatarPicture::setAvatar(*player_, initialLook_);
}

void AvatarEditor::onDispose()
{
    strips_.clear();
    player_ = nullptr;
    // Clearing the callbacks releases whatever they captured.
    onFaceChange = onHairChange = onEyesChange = onMouthChange = onAccessoryChange = {};
    Control::onDispose();
}

} // namespace brivio
