/*
 * Loads the prepared drawings from the embedded resource once, on the first call of symbols(), and
 * serves that one library from then on.
 */
#include "game/art/Art.h"

#include <QResource>

#include <stdexcept>

namespace brivio::art {

namespace {

vec::SymbolLibrary loadPrepared()
{
    registerFonts();
    // Stored uncompressed, so that it is read where it lies.
    const QResource resource(":/prepared/symbols.prepared");
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw std::runtime_error("The prepared drawings are missing");
    vec::SymbolLibrary library;
    // fromRawData() copies nothing, so the bytes must stay in place while they are read; they do,
    // being compiled into the program.
    library.addPrepared(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    return library;
}

} // namespace

const vec::SymbolLibrary& symbols()
{
    static const vec::SymbolLibrary library = loadPrepared();
    return library;
}

} // namespace brivio::art
