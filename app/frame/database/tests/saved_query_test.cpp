/*
 * Tests how a stored query text is split into declared parameters and a statement with "?" places,
 * and how given values are checked and laid out for those places. Parsing comes first; bindValues
 * then relies on the parsed parameters and placeOrder. No database is needed.
 */
#include <gtest/gtest.h>

#include "database/saved_query.h"

namespace frame {
namespace {

TEST(SavedQuery, DeclaredOrderAndEveryPlaceOfAName) {
    DbError err;
    const SavedQuery q = SavedQuery::parse(
        "Q",
        "PARAMETERS [Model?] Text, [Series?] Text, [HP?] Short;\n"
        "SELECT * FROM T WHERE ([Model?] = '%' OR Model = [Model?]) AND Series = [series?] AND HP = [HP?] "
        "AND Note <> '[Model?]'",
        err);
    ASSERT_FALSE(err.failed()) << err.description.toStdString();
    ASSERT_EQ(q.parameters.size(), 3u);
    EXPECT_EQ(q.parameters[0].name, "[Model?]");
    EXPECT_EQ(q.parameters[2].type, ParameterType::Short);
    // [Model?] is parameter 0 and stands twice, then come [series?] as 1, matched ignoring case,
    // and [HP?] as 2.
    EXPECT_EQ(q.placeOrder, (std::vector<int>{0, 0, 1, 2}));
    // A name inside a string literal stays text.
    EXPECT_TRUE(q.statement.contains("'[Model?]'"));
    // Four places plus the question mark inside the literal.
    EXPECT_EQ(q.statement.count('?'), 5);

    // Three values go in and four come out, since the model fills places 0 and 1 and HP moves to
    // index 3.
    const auto values = q.bindValues({{"[Model?]", "QA12"}, {"[SERIES?]", "QA"}, {"[HP?]", 1}}, err);
    ASSERT_FALSE(err.failed());
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[1].toString(), "QA12");
    EXPECT_EQ(values[3].toLongLong(), 1);
}

TEST(SavedQuery, WithoutParameters) {
    DbError err;
    // Brackets alone do not make a parameter: without a PARAMETERS clause, [ALL] stays an ordinary
    // column name.
    const SavedQuery q = SavedQuery::parse("Q", "SELECT [ALL] FROM T", err);
    EXPECT_FALSE(err.failed());
    EXPECT_TRUE(q.parameters.empty());
    EXPECT_EQ(q.statement, "SELECT [ALL] FROM T");
    EXPECT_TRUE(q.bindValues({}, err).empty());
    EXPECT_FALSE(err.failed());
}

TEST(SavedQuery, FaultsOfTheStoredText) {
    const char* cases[] = {
        "PARAMETERS [A?] Text SELECT 1",      // no ';'
        "PARAMETERS [A?] Blob; SELECT [A?]",  // unknown type
        "PARAMETERS [A?] Text; SELECT [B?]",  // name not declared
    };
    for (const char* text : cases) {
        DbError err;
        SavedQuery::parse("Q", text, err);
        EXPECT_TRUE(err.failed()) << text;
    }
}

TEST(SavedQuery, ValuesMustMatchTheDeclaration) {
    DbError err;
    const SavedQuery q =
        SavedQuery::parse("Q", "PARAMETERS [A?] Text, [B?] Long, [C?] Single; SELECT [A?],[B?],[C?]", err);
    ASSERT_FALSE(err.failed());
    struct Case {
        std::vector<QueryParameter> given;
        int32_t number;
    } cases[] = {
        {{{"[A?]", "x"}, {"[B?]", 2}}, dberr::kParameters},                       // too few
        {{{"[B?]", 2}, {"[A?]", "x"}, {"[C?]", 1.5}}, dberr::kParameters},        // wrong order
        {{{"[A?]", "x"}, {"[B?]", "two"}, {"[C?]", 1.5}}, dberr::kTypeMismatch},  // not a number
        {{{"[A?]", "x"}, {"[B?]", 2.5}, {"[C?]", 1.5}}, dberr::kTypeMismatch},    // not whole
        {{{"[a?]", "x"}, {"[b?]", "7"}, {"[c?]", "0.1"}}, 0},                     // case aside
    };
    // bindValues is const, so one parsed query serves all cases. Text is accepted for a number if
    // it converts: "7" becomes the Long 7.
    for (const Case& c : cases) {
        DbError e;
        const auto values = q.bindValues(c.given, e);
        EXPECT_EQ(e.number, c.number);
        if (c.number == 0) {
            ASSERT_EQ(values.size(), 3u);
            EXPECT_EQ(values[1].toLongLong(), 7);
            // As a Single, 0.1 is about 0.1000000015, so comparing with the double 0.1 would fail.
            EXPECT_EQ(values[2].toDouble(), static_cast<double>(0.1f));  // a Single is a 32-bit float
        }
    }
}

}  // namespace
}  // namespace frame
