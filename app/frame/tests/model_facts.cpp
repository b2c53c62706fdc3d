/*
 * Copies a model's connection texts and sizes into a result record by fixed array position,
 * leaving the record's other fields as they were.
 */
#include "model_facts.h"

namespace frametest {

void SetModelFacts(frame::tResultRecord& r, const ModelFacts& facts) {
    r.tConn.sBrineInText = facts.connections[0];
    r.tConn.sBrineOutText = facts.connections[1];
    r.tConn.sRefInText = facts.connections[2];
    r.tConn.sRefOutText = facts.connections[3];
    r.sngVolumeR = facts.volumeR;
    r.sngReserveR = facts.reserveR;
    r.sngVolumeB = facts.volumeB;
    r.sngDEXT = facts.dext;
    r.sngLength = facts.length;
}

}  // namespace frametest
