#pragma once

#include "game/model/RuleContext.h"
#include "server/Dice.h"
#include "server/Options.h"
#include "server/Quota.h"
#include "server/SignIns.h"
#include "server/content/Content.h"
#include "server/db/Database.h"

namespace brivio::server {

/// What one request works with: the server's parts, one moment, and the language to answer in.
class Context : public RuleContext {
public:
    Context(Database& database, const Content& content, const Options& options, Dice& dice, SignIns& signIns,
            Quotas& quotas);

    [[nodiscard]] amf::Value get(const QString& key) const override { return content.settings.value(key); }
    [[nodiscard]] Date now() const override { return now_; }
    /// The server takes nobody's side.
    [[nodiscard]] Ref<User> user() const override { return nullptr; }

    /// The same at another moment.
    [[nodiscard]] Context at(Date date) const;

    [[nodiscard]] const Edition& edition() const { return content.edition(language); }
    [[nodiscard]] const Ladder& ladder() const { return content.ladder(language); }
    [[nodiscard]] Millis getSeconds(const QString& key) const;

    Database& database;
    const Content& content;
    const Options& options;
    Dice& dice;
    SignIns& signIns;
    Quotas& quotas;
    Language language = Language::English;

private:
    Date now_;
};

} // namespace brivio::server
