#include "platform/amf/Codec.h"
#include "platform/amf/SampleRecords.h"
#include "platform/amf/Zlib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    sample::registerTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    QByteArray written;
    try {
        written = amf::encode(amf::decode(amf::inflate(bytes, 1 << 20).value_or(bytes.toByteArray())));
    } catch (const amf::Error&) {
        // Refusing is the right answer to most inputs.
    }
    // What the codec has written it must read: an error here ends the run.
    if (!written.isEmpty())
        (void)amf::decode(written);
    amf::sweep();
    return 0;
}
