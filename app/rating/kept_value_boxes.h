// The value boxes of a rating window and the values its record keeps for them: a kept value
// shown in its box, a row of boxes shown again in another unit system, a job-file line into a
// box and a box as a job-file line; and whether a box still shows, untouched, the text of the value
// kept.
#pragma once

#include <QLineEdit>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rating/job_file.h"
#include "rating/job_inputs.h"
#include "rating/ref_nozzles.h"
#include "rating/value_boxes.h"

namespace rating {

// The text a box shows as its window last showed or kept its value is noted with the box; any
// change of the text after that (an edit, a text written by other code) forgets it.  A box left
// with the noted text untouched changes nothing: its value is not kept again from a text that may
// show it rounded (to the decimals of the display, after a change of units), and nothing that
// follows from a new entry (a derived value, a refusal, an advice) is done again.
void NoteKeptText(QLineEdit* box);
void ForgetKeptText(QLineEdit* box);
bool ShowsKeptText(const QLineEdit* box);
// The text the box shows noted as the one written from the kept `value`: while it shows it
// untouched, the box is judged on that value, not on the digits it shows of it (a text written
// rounded may read back beyond the box's bounds: 5500 kW written "1.88E+07" Btu/h).  A text noted
// by NoteKeptText (one typed and taken) is judged as typed.
void NoteKeptValue(QLineEdit* box, float value);
// The kept value the box shows untouched, as NoteKeptValue noted it; nothing for any other text.
std::optional<float> ShownKeptValue(const QLineEdit* box);

// The kept value of the box's member shown in the box in the unit system; nothing for a box kept
// as typed.
template <class Values, class Member>
void ShowKeptValue(QLineEdit* box, const ValueBox<Values, Member>& described, const Values& values,
                   int16_t unitSystem, int16_t& unitError) {
    if (!described.member) return;
    const float value = KeptIn(values, described.member);
    box->setText(QString::fromStdString(ShownText(value, described.definition, unitSystem, unitError)));
    NoteKeptValue(box, value);
}

// Every box of the row that shows a value shows it again in the unit system; `describe(i)` gives
// the description of box i.
template <class Values, class Describe>
void ShowKeptValues(std::span<QLineEdit* const> boxes, const Describe& describe, const Values& values,
                    int16_t unitSystem, int16_t& unitError) {
    for (size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i]->text().isEmpty())
            ShowKeptValue(boxes[i], describe(static_cast<int>(i)), values, unitSystem, unitError);
}

// A value line of a job file into its box: the box emptied, then (for a number) the value kept in
// the box's member and shown in the unit system.  An empty line leaves the kept value as it was.
template <class Values, class Member>
void FillKeptValue(QLineEdit* box, const ValueBox<Values, Member>& described, const JobValue& value,
                   Values& values, int16_t unitSystem, int16_t& unitError) {
    box->clear();
    if (value.empty || !described.member) return;
    KeptIn(values, described.member) = static_cast<float>(value.number);
    ShowKeptValue(box, described, values, unitSystem, unitError);
}

// The six boxes of a row from their job lines, `first` on, each as FillKeptValue fills it;
// `describe(i)` gives the description of box i.
template <class Values, class Describe>
void FillKeptValues(const std::array<QLineEdit*, 6>& boxes, const std::vector<JobValue>& lines, size_t first,
                    const Describe& describe, Values& values, int16_t unitSystem, int16_t& unitError) {
    for (size_t i = 0; i < boxes.size(); ++i)
        FillKeptValue(boxes[i], describe(static_cast<int>(i)), lines[first + i], values, unitSystem,
                      unitError);
}

// The lines of a row of `count` boxes from `first` on whose boxes keep a value, each with its
// box's definition, for the import's check of a read file (CheckJobBoxValues); `describe(i)`
// gives the description of box i for the file's choices.
template <class Describe>
void AddKeptValueLines(std::vector<JobBoxLine>& lines, size_t first, size_t count, const Describe& describe) {
    for (size_t i = 0; i < count; ++i) {
        const auto box = describe(static_cast<int>(i));
        if (box.member) lines.push_back({first + i, box.definition, box.unitTag});
    }
}

// The value lines of a condenser-family job file judged as their boxes judge them: the six
// secondary-fluid boxes from `brineFirst` on (`brine(i)`), the `refCount` refrigerant boxes from
// `refFirst` on (`ref(i)`) and the nozzle lines from `nozzleFirst` on.
template <class Brine, class Ref>
void CheckCondenserFamilyLines(const std::vector<JobValue>& values, size_t brineFirst, const Brine& brine,
                               size_t refFirst, size_t refCount, const Ref& ref, size_t nozzleFirst,
                               const std::vector<NozzleBox>& nozzles, int16_t unitSystem) {
    std::vector<JobBoxLine> lines;
    AddKeptValueLines(lines, brineFirst, 6, brine);
    AddKeptValueLines(lines, refFirst, refCount, ref);
    CheckJobBoxValues(values, lines, unitSystem);
    CheckNozzleLines(values, nozzleFirst, nozzles);
}

// The kept value of a box as a job-file line; an empty box or one kept as typed is an empty line.
template <class Values, class Member>
JobValue KeptValueLine(const QLineEdit* box, const ValueBox<Values, Member>& described,
                       const Values& values) {
    if (box->text().isEmpty() || !described.member) return JobValue::Empty();
    return JobValue::Number(KeptIn(values, described.member));
}

}  // namespace rating
