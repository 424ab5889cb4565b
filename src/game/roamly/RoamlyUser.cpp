/*
 * Names the six fields that make up the record of a nearby user.
 */
#include "game/roamly/RoamlyUser.h"

#include "game/model/RecordFields.h"

namespace brivio {

RECORD(RoamlyUser, amf::Record, "RoamlyUser", FIELD(id), FIELD(name), FIELD(nickname), FIELD(age), FIELD(distance),
       FIELD(photoURL))

} // namespace brivio
