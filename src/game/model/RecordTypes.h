#pragma once

namespace brivio {

/// Makes the decoder know every record that travels. Call it before anything is decoded, stored files included.
void registerRecordTypes();

} // namespace brivio
