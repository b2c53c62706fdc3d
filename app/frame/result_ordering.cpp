/*
 * Narrows, orders and searches lists of rating results by the value in one numbered result slot, a
 * slot number outside the record being an error. For the series "EF" larger values are preferred,
 * otherwise smaller ones or those nearest zero. SortResult and FindBestResult catch their errors
 * and show a message, whereas FilterResults and ScaleByRatio let them reach the caller.
 */
#include "frame/result_ordering.h"

#include <cmath>
#include <string>

#include "basic/checked.h"
#include "frame/message.h"

namespace frame {

namespace {

float SlotValue(const tResultRecord& record, int16_t iSlot) {
    return basic::At(record.sngResults, iSlot);
}

}  // namespace

void FilterResults(std::vector<tResultRecord>& tResults, float sngMin, float sngMax, int16_t iSlot,
                   int32_t vCount) {
    // A single record is kept whatever its status or value.
    if (tResults.size() == 1) return;
    // Despite its name this is a reference to tResults, so the list must stay unchanged until the
    // final move.
    const std::vector<tResultRecord>& copy = tResults;
    const size_t last = copy.empty() ? 0 : copy.size() - 1;
    size_t first = 0;
    size_t end = last;
    if (vCount >= 0) {
        // Skips leading negative values but keeps the last of them: -5, -3, -1, 2 starts at -1.
        // The list should therefore already be in ascending order.
        while (first < last && SlotValue(copy[first], iSlot) < 0 && SlotValue(copy[first + 1], iSlot) < 0)
            ++first;
        // With at most vCount + 1 records the list returns untouched, without the status and range
        // tests. A negative vCount skips this block and tests the whole list.
        if (last <= static_cast<size_t>(vCount)) return;
        // The end is inclusive: a start at 2 with vCount 3 looks at records 2 to 5.
        end = std::min(last, first + static_cast<size_t>(vCount));
    }
    std::vector<tResultRecord> kept;
    for (size_t i = first; i <= end && i < copy.size(); ++i) {
        const tResultRecord& record = copy[i];
        if (record.iStatus >= 1) continue;
        const float value = SlotValue(record, iSlot);
        if (sngMin <= value && value <= sngMax) kept.push_back(record);
    }
    // A default record stands in when nothing passes, so a caller can still read the first
    // element.
    if (kept.empty()) kept.emplace_back();
    tResults = std::move(kept);
}

void SortResult(int16_t iSlot, std::vector<tResultRecord>& tResults) {
    if (tResults.size() <= 1) return;
    try {
        // Sorting works on copies, so an error on a bad slot leaves tResults as it was.
        std::vector<tResultRecord> flagged;
        std::vector<tResultRecord> others;
        for (const tResultRecord& record : tResults)
            (record.boMarginValid ? flagged : others).push_back(record);
        if (flagged.size() >= 2) {
            const bool descending = basic::At(tResults, flagged.size() - 1).sSeries == "EF";
            for (size_t i = 1; i < flagged.size(); ++i) {
                // Insertion by neighbouring swaps: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. The
                // strict comparison leaves equal values in their earlier order.
                for (size_t d = i; d >= 1; --d) {
                    const float here = SlotValue(flagged[d], iSlot);
                    const float before = SlotValue(flagged[d - 1], iSlot);
                    if (descending ? here > before : here < before) std::swap(flagged[d], flagged[d - 1]);
                }
            }
        }
        // Records without boMarginValid follow unsorted, in the order they came.
        flagged.insert(flagged.end(), others.begin(), others.end());
        tResults = std::move(flagged);
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        ShowMessage(0, "Err " + std::to_string(error.number) + kCrLf + error.description, "Warning!", {}, {},
                    {}, "SortResult");
    }
}

int16_t FindBestResult(const std::vector<tResultRecord>& tResults, int16_t iSlot, bool boNonNegative) {
    try {
        // An empty list goes to the handler below, which shows the message and answers 0, so that
        // index alone does not prove a record exists.
        if (tResults.empty()) basic::raise(basic::err::Subscript);
        int best = -1;
        float smallest = 1E35f;
        float largest = -1E35f;
        const int count = static_cast<int>(tResults.size());
        // The last record decides the series for the whole list.
        if (tResults.back().sSeries == "EF") {
            for (int i = 0; i < count; ++i) {
                // The best is the largest positive lead over slot 11: leads of -1, 4 and 2 give
                // index 1. Without a positive lead the first record is taken.
                const float d = SlotValue(tResults[i], iSlot) - SlotValue(tResults[i], 11);
                if (d > 0 && d > largest) {
                    largest = d;
                    best = i;
                }
            }
            return static_cast<int16_t>(best < 0 ? 0 : best);
        }
        if (boNonNegative) {
            for (int i = 0; i < count; ++i) {
                const float v = SlotValue(tResults[i], iSlot);
                if (v >= 0 && v < smallest) {
                    smallest = v;
                    best = i;
                }
            }
            // When all values are negative the last record is taken, which in an ascending list is
            // the one nearest zero: -4, -2 gives index 1.
            return static_cast<int16_t>(best < 0 ? count - 1 : best);
        }
        for (int i = 0; i < count; ++i) {
            const float a = std::fabs(SlotValue(tResults[i], iSlot));
            // The sign is ignored and the first of equal distances wins: 3, -2, 2 gives index 1.
            if (a < smallest) {
                smallest = a;
                best = i;
            }
        }
        return static_cast<int16_t>(best < 0 ? 0 : best);
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        ShowMessage(0, "Error " + std::to_string(error.number) + kCrLf + error.description, "Warning!");
        return 0;
    }
}

float ScaleByRatio(float sngValue, float sngNumerator, float sngDenominator) {
    if (sngDenominator == 0) basic::raise(basic::err::DivisionByZero);
    // The ratio is narrowed to single precision before the multiplication; merging the two steps
    // could change the last digits. A value of 10 with 3 over 4 gives 0.75 and then 7.5.
    const float ratio = basic::ToSingle(basic::Div(static_cast<double>(sngNumerator), sngDenominator));
    return basic::ToSingle(static_cast<double>(ratio) * sngValue);
}

}  // namespace frame
