#pragma once

#include "game/controls/Groups.h"

namespace brivio {

/// A title over a text that opens its target with the system: a page in the browser, a mailbox in the mail client.
class LegalsLink : public VGroup {
public:
    /// Without a text of its own, the link shows its target.
    LegalsLink(const QString& title, QString target, const QString& text = {});

private:
    void open() const;

    QString target_;
};

} // namespace brivio
