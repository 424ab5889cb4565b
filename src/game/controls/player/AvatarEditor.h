#pragma once

#include "game/Design.h"
#include "game/model/AvatarLook.h"
#include "platform/ui/Control.h"

namespace brivio {

class AvatarPartSelector;

/// Edits the five parts of a player's avatar in five strips: face, hair, eyes, mouth and accessory. It notes the
/// record's parts when it is set up, and writes into the record only when asked.
class AvatarEditor : public ui::Control {
public:
    using PartCallback = std::function<void(int partNumber)>;

    // The part numbers offered by each strip, in order. No hair and no mouth are never offered.
    static const std::vector<int> FACES_ORDER;
    static const std::vector<int> HAIRS_ORDER;
    static const std::vector<int> EYES_ORDER;
    static const std::vector<int> MOUTHS_ORDER;
    static const std::vector<int> ACCESSORIES_ORDER;

    explicit AvatarEditor(Ref<Player> player);

    /// Writes the selections into the record, and returns it.
    Ref<Player> getUpdatedPlayer();
    /// Writes back what the record held before set-up, when it may have had no hair or no mouth.
    void restoreInitialAvatar();

    // Called with the new part number when the player changes a selection; never for the initial one.
    PartCallback onFaceChange;
    PartCallback onHairChange;
    PartCallback onEyesChange;
    PartCallback onMouthChange;
    PartCallback onAccessoryChange;

private:
    struct Strip {
        Ptr<AvatarPartSelector> selector;
        const std::vector<int>* list;
        PartCallback AvatarEditor::*onChange;
        int AvatarLook::*part;
    };

    void initialize() override;
    void draw() override;
    void onDispose() override;

    Strip& addStrip(int type, const std::vector<int>& list, int AvatarLook::*part,
                    PartCallback AvatarEditor::*onChange);
    void reportChange(const Strip& strip);

    Ref<Player> player_;
    /// As the record held it before set-up.
    AvatarLook initialLook_;
    /// Top to bottom.
    std::vector<Strip> strips_;
};

} // namespace brivio
