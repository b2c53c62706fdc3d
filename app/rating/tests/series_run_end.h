// The end of a series run at a fatal record, as a rating window's run test sees it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/notice.h"
#include "rating/warning_classes.h"

namespace ratingtest {

// The records and messages of a run that the fatal record of the last of `models` ended: one
// record for each of them, every one before the last not stopped, the last one stopped, and the
// stop told last in a box of style 1 ("Warning!"): its first warning and "End of calculation".
inline void ExpectRunEndedAtLastModel(const std::vector<frame::tResultRecord>& records,
                                      const std::vector<rating::Notice>& notices,
                                      const std::vector<std::string>& models, const std::string& warning) {
    ASSERT_EQ(records.size(), models.size());
    for (const std::string& model : models) {
        const auto r = std::find_if(records.begin(), records.end(), [&](const frame::tResultRecord& record) {
            return record.sModel == model;
        });
        ASSERT_NE(r, records.end()) << model;
        EXPECT_EQ(r->iStatus == rating::status::kStop, model == models.back()) << model;
    }
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().text, warning + "\r\nEnd of calculation");
    EXPECT_EQ(notices.back().style, 1);
    EXPECT_EQ(notices.back().title, "Warning!");
}

}  // namespace ratingtest
