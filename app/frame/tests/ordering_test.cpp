// Result ordering and selection on records, and the least-squares fit against hand-worked
// regressions.
#include <QtTest>
#include <cmath>

#include "basic/run_error.h"
#include "frame/least_squares.h"
#include "frame/program_state.h"
#include "frame/result_ordering.h"
#include "raised_error.h"
#include "test_support.h"

using namespace frame;
using frametest::RaisedErrorNumber;
using frametest::ScriptedSink;

namespace {

// Slot of sngResults the tests work on. It must stay below 11: Record sizes the array to 12 and
// writes slot 11 after this one.
constexpr int16_t kSlot = 3;

tResultRecord Record(float value, int16_t status = 0, bool marginValid = true,
                     const std::string& series = "CX", float slot11 = 0) {
    tResultRecord r;
    r.iStatus = status;
    r.sSeries = series;
    // Non-empty, so that the blank record FilterResults leaves when nothing passes can be told
    // from a built one.
    r.sConfiguration = "1P";
    r.boMarginValid = marginValid;
    r.sngResults.assign(12, 0);
    r.sngResults[kSlot] = value;
    r.sngResults[11] = slot11;
    return r;
}

std::vector<tResultRecord> Records(std::initializer_list<float> values) {
    std::vector<tResultRecord> records;
    for (float v : values) records.push_back(Record(v));
    return records;
}

// An empty result array gives NAN, which equals nothing, itself included, so a blanked record
// fails a comparison instead of being read out of bounds.
std::vector<float> Values(const std::vector<tResultRecord>& records) {
    std::vector<float> values;
    for (const tResultRecord& r : records) values.push_back(r.sngResults.empty() ? NAN : r.sngResults[kSlot]);
    return values;
}

}  // namespace

class OrderingTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this by name after each test function, so program state changed by one test
    // does not reach the next.
    void cleanup() { ResetProgramState(); }

    void filterResults() {
        // A lone record is kept although 200 lies above 75 and its status is 2.
        std::vector<tResultRecord> one{Record(200, 2)};
        FilterResults(one, -1, 75, kSlot, -999);
        QCOMPARE(one.size(), size_t(1));
        QCOMPARE(one[0].iStatus, int16_t(2));

        // The range -1 to 75 drops -5 and 80; the 10 added below is in range and goes because of
        // its status 1.
        auto records = Records({-5, 0, 40, 80});
        records.push_back(Record(10, 1));
        FilterResults(records, -1, 75, kSlot, -999);
        QCOMPARE(Values(records), (std::vector<float>{0, 40}));

        // Nothing passes here, yet one blank record remains, so a non-empty array is no proof of a
        // hit.
        records = Records({-5, 80, 90});
        FilterResults(records, -1, 75, kSlot, -999);
        QCOMPARE(records.size(), size_t(1));
        QVERIFY(records[0].sConfiguration.empty());
        QVERIFY(records[0].sngResults.empty());

        // With 5 as the last argument the list is also cut around zero: -0.3, the nearest value
        // below it, stays with the five that follow. -0.8 goes although it lies above -1, and so
        // do 30, 40 and 50.
        records = Records({-0.8f, -0.3f, 2, 5, 8, 12, 20, 30, 40, 50});
        FilterResults(records, -1, 75, kSlot, 5);
        QCOMPARE(Values(records), (std::vector<float>{-0.3f, 2, 5, 8, 12, 20}));

        // -0.8 lies below the lower bound 0 and still stays, so at this length the range is not
        // applied either.
        records = Records({-0.8f, 1, 2, 3, 4, 5});
        FilterResults(records, 0, 75, kSlot, 5);  // six records: untouched
        QCOMPARE(records.size(), size_t(6));

        records = Records({-4, -3, -2, -0.5f, 1, 2, 3, 4});
        FilterResults(records, -1, 75, kSlot, 5);
        QCOMPARE(Values(records), (std::vector<float>{-0.5f, 1, 2, 3, 4}));

        // Without a negative value the cut keeps 0 and the five after it, again six records.
        records = Records({0, 1, 2, 3, 4, 5, 6, 7});
        FilterResults(records, -1, 75, kSlot, 5);
        QCOMPARE(Values(records), (std::vector<float>{0, 1, 2, 3, 4, 5}));

        // A failure leaves the array whole.
        records = Records({1, 2, 3});
        // The emptied record comes last, behind two that would pass, so the size checked below
        // tells an untouched array from one already cut down.
        records[2].sngResults.clear();
        QCOMPARE(RaisedErrorNumber([&] { FilterResults(records, -1, 75, kSlot, -999); }),
                 basic::err::Subscript);
        QCOMPARE(records.size(), size_t(3));
        QCOMPARE(records[1].sngResults[kSlot], 2.0f);
    }

    void sortResult() {
        ScriptedSink sink;
        auto records = Records({3, 1, 2});
        SortResult(kSlot, records);
        QCOMPARE(Values(records), (std::vector<float>{1, 2, 3}));

        // Series EF is ordered from the largest value down, the opposite of the CX records above.
        records = {Record(3, 0, true, "EF"), Record(1, 0, true, "EF"), Record(2, 0, true, "EF")};
        SortResult(kSlot, records);
        QCOMPARE(Values(records), (std::vector<float>{3, 2, 1}));

        // Equal values keep their input order; the model names tell the two records of value 2
        // apart.
        records = Records({2, 1, 2});
        records[0].sModel = "first";
        records[2].sModel = "second";
        SortResult(kSlot, records);
        QCOMPARE(records[1].sModel, std::string("first"));
        QCOMPARE(records[2].sModel, std::string("second"));

        // A record without a valid margin goes last, even though its 0 is the smallest value.
        records = {Record(0, 0, false), Record(5), Record(1)};
        SortResult(kSlot, records);
        QCOMPARE(Values(records), (std::vector<float>{1, 5, 0}));

        // SortResult handles this failure itself: the caller sees no error, only a message box and
        // the old order.
        records = Records({2, 1});
        records[1].sngResults.clear();
        SortResult(kSlot, records);
        QCOMPARE(records[1].sngResults.size(), size_t(0));  // unchanged
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Err 9\r\nSubscript out of range\r\nROUTINE: SortResult"));
    }

    void findBestResult() {
        ScriptedSink sink;
        QCOMPARE(FindBestResult(Records({-2, 1, -1}), kSlot, false), int16_t(1));
        QCOMPARE(FindBestResult(Records({-1E35f, -1E35f}), kSlot, false), int16_t(0));
        // With the flag set, the expected index is that of the value nearest zero: -1 in the first
        // list, and in the second the earlier of the two 2s.
        QCOMPARE(FindBestResult(Records({-3, -2, -1}), kSlot, true), int16_t(2));
        QCOMPARE(FindBestResult(Records({-3, 4, 2, 2}), kSlot, true), int16_t(2));
        // In both EF cases the expected record has the smaller slot 11: 6 against 9 gives index 0,
        // 4 against 2 gives index 1.
        const std::vector<tResultRecord> ef{Record(5, 0, true, "EF", 6), Record(5, 0, true, "EF", 9)};
        QCOMPARE(FindBestResult(ef, kSlot, false), int16_t(0));
        const std::vector<tResultRecord> ef2{Record(5, 0, true, "EF", 4), Record(9, 0, true, "EF", 2)};
        QCOMPARE(FindBestResult(ef2, kSlot, false), int16_t(1));
        QCOMPARE(sink.log.size(), size_t(0));
        // An empty list also returns 0, the index of a real first record elsewhere, so only the
        // message box tells the two apart.
        QCOMPARE(FindBestResult({}, kSlot, false), int16_t(0));
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Error 9\r\nSubscript out of range"));
    }

    void scaleByRatio() {
        QCOMPARE(ScaleByRatio(10, 1, 3), static_cast<float>(10.0 * static_cast<float>(1.0 / 3.0)));
        QCOMPARE(RaisedErrorNumber([] { ScaleByRatio(1, 1, 0); }), basic::err::DivisionByZero);
        QCOMPARE(RaisedErrorNumber([] { ScaleByRatio(0, 0, 0); }), basic::err::DivisionByZero);
        // The ratio 1E10 / 1E-10 = 1E20 still fits a float; the product 3E58 does not, as a float
        // ends near 3.4E38.
        QCOMPARE(RaisedErrorNumber([] { ScaleByRatio(3E38f, 1E10f, 1E-10f); }), basic::err::Overflow);
    }

    void leastSquaresExactCases() {
        ScriptedSink sink;
        std::vector<float> c(4, 99);
        float r2 = -1;
        int32_t err = 0;
        std::string msg;
        // The points lie on 1 + x + x^2, so all three coefficients are 1. They are stored from the
        // constant term upwards.
        MakeInterpolation({0, 1, 2}, {1, 3, 7}, 2, c, r2, err, msg);
        QCOMPARE(err, 0);
        for (int k = 0; k < 3; ++k) QVERIFY(std::fabs(c[k] - 1) < 1e-5);
        QCOMPARE(c[3], 99.0f);  // beyond m + 1: untouched
        QVERIFY(std::fabs(r2 - 1) < 1e-6);

        MakeInterpolation({0, 1, 2}, {0, 1, 2}, 1, c, r2, err, msg);
        QVERIFY(std::fabs(c[0]) < 1e-6 && std::fabs(c[1] - 1) < 1e-6);
        QVERIFY(std::fabs(r2 - 1) < 1e-6);

        // Refilled because the fits above have overwritten the marker that shows whether a refused
        // call writes coefficients.
        std::fill(c.begin(), c.end(), 99.0f);
        // Degree 2 needs three points and gets two. This refusal comes back through err and msg
        // alone, without a message box.
        MakeInterpolation({0, 1}, {0, 1}, 2, c, r2, err, msg);
        QCOMPARE(err, 401);
        QCOMPARE(msg, std::string("Too few points for the required degree polynomium order!"));
        QCOMPARE(c[0], 99.0f);
        QCOMPARE(sink.log.size(), size_t(0));
    }

    // Straight line through (1, 2), (2, 3), (3, 5), (4, 4), (5, 6), worked by hand:
    // xm = 3, ym = 4, Sxx = 10, Sxy = 9, b = 0.9, a = 1.3; residuals -0.2, -0.1, 1, -0.9, 0.2;
    // SSE = 1.9, SST = 10, R2 = 1 - 1.9 / 10 = 0.81.
    void leastSquaresRegression() {
        std::vector<float> c(2, 0);
        float r2 = 0;
        int32_t err = 0;
        std::string msg;
        MakeInterpolation({1, 2, 3, 4, 5}, {2, 3, 5, 4, 6}, 1, c, r2, err, msg);
        QCOMPARE(err, 0);
        QVERIFY(std::fabs(c[0] - 1.3f) < 1e-5);
        QVERIFY(std::fabs(c[1] - 0.9f) < 1e-5);
        QVERIFY(std::fabs(r2 - 0.81f) < 1e-5);

        // A parabola of a pressure-drop curve: DP = 200 + 30 X + 4 X^2 exactly.
        std::vector<float> x, y;
        for (float flow : {1.0f, 2.5f, 4.0f, 6.0f, 9.0f}) {
            x.push_back(flow);
            y.push_back(200 + 30 * flow + 4 * flow * flow);
        }
        // Exactly degree + 1 entries, the number of coefficients the fit stores.
        std::vector<float> p(3, 0);
        MakeInterpolation(x, y, 2, p, r2, err, msg);
        QVERIFY(std::fabs(p[0] - 200) < 1e-3 && std::fabs(p[1] - 30) < 1e-3 && std::fabs(p[2] - 4) < 1e-4);
    }

    void leastSquaresFailures() {
        ScriptedSink sink;
        // 99 marks the outputs, so a failed fit that leaves them alone can be recognised.
        std::vector<float> c(3, 99);
        float r2 = 99;
        int32_t err = 0;
        std::string msg;
        // All points at x = 0: the normal matrix has a zero row.
        MakeInterpolation({0, 0, 0}, {1, 2, 3}, 1, c, r2, err, msg);
        QCOMPARE(err, 5);
        QCOMPARE(msg, std::string("Singular Matrix."));
        QCOMPARE(c[0], 99.0f);
        QCOMPARE(r2, 99.0f);
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Singular Matrix."));
        QCOMPARE(sink.boxes()[0].buttons, BoxButtons::Ok);

        // All y equal: no spread to explain.
        err = 0;
        MakeInterpolation({1, 2, 3}, {4, 4, 4}, 1, c, r2, err, msg);
        QVERIFY(err != 0);
        QCOMPARE(c[0], 99.0f);
        QCOMPARE(sink.boxes().size(), size_t(2));
        QVERIFY(sink.boxes()[1].text.startsWith("Error "));
        QVERIFY(sink.boxes()[1].text.endsWith("ROUTINE: MakeInterpolation"));

        // One point with degree 0.
        err = 0;
        // One point is enough for one coefficient, but it equals its own mean, so SST is 0 again.
        // The box count runs on from the two earlier failures.
        MakeInterpolation({1}, {4}, 0, c, r2, err, msg);
        QVERIFY(err != 0);
        QCOMPARE(sink.boxes().size(), size_t(3));
    }
};

// The moc include has to follow the class: Q_OBJECT stands in a .cpp here, and the generated code
// needs the full class definition.
QTEST_MAIN(OrderingTest)
#include "ordering_test.moc"
