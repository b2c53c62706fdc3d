/*
 * Turns the connection sizes and counts of a flooded evaporator record into rows and texts for the
 * sheet. The designation alone decides between one circuit and two, for the rows and the notes
 * alike. Values at or below the unset threshold are printed as "-".
 */
#include "print/flooded/flooded_connections.h"

#include "basic/checked.h"
#include "evaporator/rating_slots.h"
#include "frame/number_format.h"
#include "frame/unit_conversion.h"

namespace print::flooded {

namespace {

bool Unset(float value) {
    return value <= frame::kUnsetThreshold;
}

std::string CountText(float value) {
    return Unset(value) ? std::string("-") : frame::LocalNumberText(value);
}

std::string DiameterText(float value) {
    return Unset(value) ? std::string("-") : frame::FormatNumber(value, "0.0");
}

}  // namespace

bool IsTwoCircuitModel(const std::string& designation) {
    return designation == kTwoCircuitModel;
}

std::vector<ConnectionRow> ConnectionRows(const std::string& designation, const frame::tConnections& c) {
    if (!IsTwoCircuitModel(designation))
        return {{"RefConnOD", "", c.sngFloodSize1, c.sngFloodSize5},
                {"RefConnODS", "", c.sngFloodSize2, c.sngFloodSize6}};
    // The first size differs by circuit (1 and 2, then 3 and 4), while sizes 5 and 6 are repeated
    // for both.
    return {{"RefConnOD", " Circ. 1", c.sngFloodSize1, c.sngFloodSize5},
            {"RefConnODS", " Circ. 1", c.sngFloodSize2, c.sngFloodSize6},
            {"RefConnOD", " Circ. 2", c.sngFloodSize3, c.sngFloodSize5},
            {"RefConnODS", " Circ. 2", c.sngFloodSize4, c.sngFloodSize6}};
}

std::string DiameterPairText(float inlet, float outlet) {
    return DiameterText(inlet) + " / " + DiameterText(outlet);
}

std::string ConnectionCountText(const frame::tResultRecord& record) {
    namespace slot = evaporator::slot::flood_out;
    const float first = basic::At(record.sngResults, slot::kEchoFeedCount1);
    const float second = basic::At(record.sngResults, slot::kEchoFeedCount2);
    const float suction = basic::At(record.sngResults, slot::kEchoSuctionCount);
    // One unset feed count makes the sum meaningless, so it becomes "-". Counts 2 and 3 with 2
    // suction connections give "5 / 2"; without the second count the text is "- / 2".
    const std::string feeds = Unset(first) || Unset(second) ? std::string("-") : CountText(first + second);
    return feeds + " / " + CountText(suction);
}

std::vector<std::string> CircuitNotes(const std::string& designation) {
    // Uses the same test as ConnectionRows, so the notes appear exactly when the rows carry
    // circuit labels.
    if (!IsTwoCircuitModel(designation)) return {};
    return {"Circ 1 refers to the circuit with 1 outlet connection.",
            "Circ 2 refers to the circuit with 2 outlet connections."};
}

}  // namespace print::flooded
