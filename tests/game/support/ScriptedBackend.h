#pragma once

#include "game/model/Types.h"
#include "support/Sandbox.h"

namespace brivio {

/// The remote calls that the game has sent, decoded, for a test to look at and to answer.
class ScriptedBackend {
public:
    struct Call {
        /// Such as "GameService/saveTurn".
        QString method;
        amf::Array args;
    };

    static constexpr int LAST = -1;

    explicit ScriptedBackend(std::shared_ptr<test::ScriptedTransport> network);

    [[nodiscard]] int count() const { return static_cast<int>(network_->exchanges.size()); }
    [[nodiscard]] Call call(int index = LAST) const;
    /// The names of the methods called so far, between blanks.
    [[nodiscard]] QString sent() const;

    // Each of these also lets the game receive the answer.
    void answer(const amf::Value& result = {}, int index = LAST) const;
    void refuse(int code, const amf::Value& errorData = {}, int index = LAST) const;
    void dropConnection(int index = LAST) const;
    void respond(const runtime::HttpResponse& response, int index = LAST) const;

private:
    [[nodiscard]] test::ScriptedTransport::Exchange exchange(int index) const;

    std::shared_ptr<test::ScriptedTransport> network_;
};

} // namespace brivio
