/*
 * Compresses in a single call and decompresses in chunks, both through zlib and in memory.
 * Failures of zlib's setup or of compression throw Error, while input that does not decode to a
 * complete stream gives nothing.
 */
#include "platform/amf/Zlib.h"

#include "platform/amf/Value.h"

#include <QScopeGuard>

#include <array>

#define ZLIB_CONST
#include <zlib.h>

namespace amf {

QByteArray deflate(QByteArrayView bytes, Compression compression)
{
    const int level = compression == Compression::Fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    // The worst-case size, so the output fits even when the data does not shrink. compress2 then
    // replaces it with the real length, to which the buffer is cut.
    uLongf size = compressBound(bytes.size());
    QByteArray stream(static_cast<qsizetype>(size), Qt::Uninitialized);
    const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, source, bytes.size(), level) != Z_OK)
        throw Error("Compression failed");
    stream.truncate(static_cast<qsizetype>(size));
    return stream;
}

std::optional<QByteArray> inflate(QByteArrayView bytes, qsizetype maxSize)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    if (inflateInit(&stream) != Z_OK)
        throw Error("Decompression failed");
    // Frees zlib's state on each way out, including the throw in the loop.
    const auto end = qScopeGuard([&stream] { inflateEnd(&stream); });

    QByteArray content;
    std::array<char, 16 << 10> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        // Input that ends early makes a later call report no progress instead of Z_OK, which ends
        // the loop without Z_STREAM_END.
        status = ::inflate(&stream, Z_NO_FLUSH);
        content.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
        // Checked after each chunk, so a small input that expands enormously is stopped at most 16
        // KiB past the limit.
        if (content.size() > maxSize)
            throw Error("The compressed data is too large");
    }
    return status == Z_STREAM_END ? std::optional(content) : std::nullopt;
}

} // namespace amf
