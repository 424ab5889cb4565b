/*
 * Looks up the stored answer of a report before running it and stores the new answer through the
 * same database handle afterwards, so that a resend gets the first answer back without a second
 * run.
 */
#include "server/rpc/Repeats.h"

#include "platform/amf/Codec.h"
#include "server/Refusal.h"

namespace brivio::server::repeats {

amf::Value answerOnce(Call& call, const QString& reportId, const std::function<amf::Value()>& perform)
{
    if (reportId.isEmpty() || call.playerId.isEmpty())
        return perform();
    require(reportId.size() <= longestId, BackendError::INVALID_REQUEST_PARAMETERS);
    if (const auto earlier = call.database.value<QString>(
            "SELECT answer FROM applied_reports WHERE player_id = ? AND report_id = ?", call.playerId, reportId)) {
        // An empty text stands for a null answer, as the insert below writes it, so a row without
        // bytes still counts as found.
        const QByteArray bytes = QByteArray::fromBase64(earlier->toLatin1());
        return bytes.isEmpty() ? amf::Value() : amf::decode(bytes);
    }
    // If this throws, no row is written, and the same id runs again next time.
    const amf::Value answer = perform();
    if (call.database.isWriting()) {
        call.database.run("DELETE FROM applied_reports WHERE applied_at < ?", call.now() - remembered);
        call.database.run("INSERT INTO applied_reports (player_id, report_id, applied_at, answer) VALUES (?, ?, ?, ?)",
                          call.playerId, reportId, call.now(),
                          QString::fromLatin1(answer.isNull() ? QByteArray() : amf::encode(answer).toBase64()));
    }
    return answer;
}

} // namespace brivio::server::repeats
