/*
 * Tests the in-memory record set, built straight from field names and rows without a database. A
 * set has a current row, or stands at a mark before the first or after the last one, where there
 * is nothing to read. Moves return their fault, while reads put it into an err passed along, which
 * keeps the first fault it receives. Names are looked up ignoring case, and a filter narrows the
 * rows that moves and counts see.
 */
#include <gtest/gtest.h>

#include "database/recordset.h"

namespace frame {
namespace {

// The rows are chosen for the tests: "5131/5143" stands twice for the filter, just one row has ALL
// = 1, and Note is Null, a numeric text and two texts that are not numbers.
RecordSet factors() {
    return RecordSet({"REFCODE", "Factor", "ALL", "Note"}, {{"5131/5143", 0.97, 0, QVariant()},
                                                            {"81", 1.02, 0, "12.5"},
                                                            {"1", 1.0, 1, "n/a"},
                                                            {"5131/5143", 0.95, 0, "second"}});
}

TEST(RecordSet, EmptyResultIsAtBothEnds) {
    RecordSet rs({"A"}, {});
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    // Even moveFirst fails on an empty set, so a caller has to test eof() or the returned fault
    // before reading.
    EXPECT_EQ(rs.moveFirst().number, dberr::kNoCurrentRecord);
    EXPECT_EQ(rs.moveLast().number, dberr::kNoCurrentRecord);
    EXPECT_EQ(rs.moveNext().number, dberr::kNoCurrentRecord);
    DbError err;
    rs.text("A", err);
    EXPECT_EQ(err.number, dberr::kNoCurrentRecord);
}

TEST(RecordSet, WalksBothWaysAndStopsAtTheMarks) {
    RecordSet rs = factors();
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.absolutePosition(), 1);
    int seen = 0;
    // The fourth moveNext leaves the last row and still succeeds, landing on the end mark; only a
    // move from the mark itself fails.
    while (!rs.eof()) {
        ++seen;
        EXPECT_FALSE(rs.moveNext().failed());
    }
    EXPECT_EQ(seen, 4);
    // Positions count from 1, and 0 is returned when no row is current.
    EXPECT_EQ(rs.absolutePosition(), 0);
    EXPECT_EQ(rs.moveNext().number, dberr::kNoCurrentRecord);
    // A failed move leaves the set at the end mark, so one step back reaches row 4 again.
    EXPECT_FALSE(rs.movePrevious().failed());
    EXPECT_EQ(rs.absolutePosition(), 4);
    EXPECT_FALSE(rs.moveFirst().failed());
    EXPECT_FALSE(rs.movePrevious().failed());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.movePrevious().number, dberr::kNoCurrentRecord);
    // One past the four rows is refused. The next call shows that a valid position can still be
    // set afterwards.
    EXPECT_EQ(rs.setAbsolutePosition(5).number, dberr::kNoCurrentRecord);
    EXPECT_FALSE(rs.setAbsolutePosition(2).failed());
    DbError err;
    EXPECT_EQ(rs.text("refcode", err), "81");
}

TEST(RecordSet, FieldReads) {
    RecordSet rs = factors();
    struct Case {
        const char* field;
        bool asNumber;
        int32_t number;
    } cases[] = {
        {"factor", true, 0},                        // letter case ignored
        {"Note", true, dberr::kInvalidUseOfNull},   // Null as number
        {"NOTE", false, dberr::kInvalidUseOfNull},  // Null as text
        {"Missing", false, dberr::kItemNotFound},
        {"REFCODE", true, dberr::kTypeMismatch},  // "5131/5143" is not a number
    };
    for (const Case& c : cases) {
        // A new err for each case: a shared one would keep the first fault and hide the later
        // numbers.
        DbError err;
        if (c.asNumber)
            rs.number(c.field, err);
        else
            rs.text(c.field, err);
        EXPECT_EQ(err.number, c.number) << c.field;
    }
    DbError err;
    EXPECT_TRUE(rs.isNull("note", err));
    EXPECT_FALSE(rs.isNull("Factor", err));
    EXPECT_DOUBLE_EQ(rs.number("Factor", err), 0.97);
    EXPECT_FALSE(err.failed());
    rs.moveNext();
    EXPECT_DOUBLE_EQ(rs.number("Note", err), 12.5);  // a numeric text reads as a number
    // The first fault is kept through later reads.
    rs.text("Missing", err);
    // Note is "second" here, which alone would be a type mismatch; err must still report the
    // missing field.
    rs.moveLast();
    rs.number("Note", err);
    EXPECT_EQ(err.number, dberr::kItemNotFound);
}

// A name is found without regard to case, the first of equal names wins, and names outside ASCII
// follow Unicode case folding (the Kelvin sign is a capital K).
TEST(RecordSet, FieldPositionsByName) {
    struct Case {
        QStringList fields;
        const char* asked;
        int position;
    } cases[] = {
        {{"Model", "NPASSES", "model"}, "MODEL", 0},
        {{"A", "B", "C"}, "c", 2},
        {{"A", "B", "C"}, "D", -1},
        {{"A", "B", "C"}, "", -1},
        {{"AB", "ab"}, "aB", 0},
        {{"\u212AELVIN", "kelvin"}, "KELVIN", 0},
        {{"Tr\u00C4GER", "Flow"}, "tr\u00E4ger", 0},
        {{"Flow", "Tr\u00C4GER"}, "FLOW", 0},
        {{"Kelvin"}, "\u212Aelvin", 0},
        {{"Stra\u00DFe"}, "STRASSE", -1},  // one letter against two: not equal
        {{}, "A", -1},
    };
    for (const Case& c : cases) {
        const RecordSet rs(c.fields, {});
        // Copied before any lookup, so the copy has to find the names by itself.
        const RecordSet copy = rs;
        EXPECT_EQ(rs.fieldIndex(QString::fromUtf8(c.asked)), c.position) << c.asked;
        EXPECT_EQ(copy.fieldIndex(QString::fromUtf8(c.asked)), c.position) << c.asked;
    }
    EXPECT_EQ(RecordSet().fieldIndex("A"), -1);
}

// A name read in place, as Latin-1 or UTF-8 bytes, is found as its QString would be: the Latin-1
// byte 0xE4 is the letter a-umlaut, the same letter in UTF-8 is two bytes.
TEST(RecordSet, FieldNamedInPlace) {
    const QStringList umlaut = {"Flow", "Tr\u00C4GER"};
    // QAnyStringView does not own its characters; the string literals it points to live as long as
    // the program.
    struct Case {
        QStringList fields;
        QAnyStringView asked;
        int position;
    } cases[] = {
        {{"Model", "NPASSES", "model"}, QLatin1StringView("MODEL"), 0},
        {{"A", "B", "C"}, QLatin1StringView("c"), 2},
        {{"A", "B", "C"}, QLatin1StringView("D"), -1},
        {{"A", "B", "C"}, QLatin1StringView(""), -1},
        {{"AB", "ab"}, QLatin1StringView("aB"), 0},
        {{"\u212AELVIN", "kelvin"}, QLatin1StringView("KELVIN"), 0},
        {umlaut, QLatin1StringView("tr\xE4ger"), 1},
        {umlaut, QUtf8StringView("tr\xC3\xA4ger"), 1},
        {umlaut, QLatin1StringView("tr\xC3\xA4ger"), -1},
        {umlaut, QUtf8StringView("FLOW"), 0},
    };
    for (const Case& c : cases) {
        const RecordSet rs(c.fields, {});
        // The view carries its encoding, so the same bytes can give different names: C3 A4 is one
        // letter as UTF-8 but two as Latin-1, which matches no field.
        EXPECT_EQ(rs.fieldIndex(c.asked), c.position) << c.asked.toString().toStdString();
    }
}

// The faults of a read by a name in place name the field as the QString read does.
TEST(RecordSet, FaultsNameTheFieldReadInPlace) {
    const RecordSet rs = factors();
    struct Case {
        const char* field;
        bool asNumber;
        const char* description;
    } cases[] = {
        {"Note", true, "Invalid use of Null: Note"},
        {"NOTE", false, "Invalid use of Null: NOTE"},
        {"REFCODE", true, "Type mismatch: REFCODE is not a number"},
        {"Missing", true,
         "Item cannot be found in the collection corresponding to the requested name or ordinal: Missing"},
    };
    // The message spells the field as the caller asked for it, "NOTE", and not as the set declares
    // it, "Note".
    for (const Case& c : cases) {
        DbError err;
        if (c.asNumber)
            rs.number(QLatin1StringView(c.field), err);
        else
            rs.text(QLatin1StringView(c.field), err);
        EXPECT_EQ(err.description.toStdString(), c.description);
    }
}

TEST(RecordSet, FiltersOnTheClient) {
    RecordSet rs = factors();
    // Starts from the last row, so that position 1 below shows the filter moving to its first
    // match.
    rs.moveLast();
    ASSERT_FALSE(rs.setFilter("REFCODE", "5131/5143").failed());
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.absolutePosition(), 1);
    DbError err;
    EXPECT_DOUBLE_EQ(rs.number("Factor", err), 0.97);

    // A new filter replaces the old one: the row with ALL = 1 has REFCODE "1", so both together
    // would leave nothing.
    ASSERT_FALSE(rs.setFilter("ALL", 1).failed());
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_DOUBLE_EQ(rs.number("Factor", err), 1.0);

    ASSERT_FALSE(rs.setFilter("REFCODE", "-999").failed());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_TRUE(rs.bof() && rs.eof());
    EXPECT_EQ(rs.setFilter("NoSuchField", 1).number, dberr::kItemNotFound);

    // The rows left out by a filter are kept, and all four come back even after one that matched
    // none.
    rs.clearFilter();
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_FALSE(err.failed());
}

}  // namespace
}  // namespace frame
