#include "rating/kept_value_boxes.h"

#include <QObject>
#include <unordered_map>

namespace rating {

namespace {

// What is noted with a box: the text it showed and, for a text written from a kept value, that
// value.  Kept beside the boxes (not as properties of the widget, whose every change sends the box
// an event), from a box's first note until it is destroyed; a forgotten note is one no text matches.
struct Note {
    bool noted = false;
    QString text;
    std::optional<float> value;
};

std::unordered_map<const QLineEdit*, Note>& Notes() {
    static std::unordered_map<const QLineEdit*, Note> notes;
    return notes;
}

Note& NoteOf(QLineEdit* box) {
    auto [at, first] = Notes().try_emplace(box);
    if (first) QObject::connect(box, &QObject::destroyed, [box] { Notes().erase(box); });
    return at->second;
}

const Note* NotedWith(const QLineEdit* box) {
    const auto at = Notes().find(box);
    return at != Notes().end() && at->second.noted ? &at->second : nullptr;
}

}  // namespace

void NoteKeptText(QLineEdit* box) {
    NoteOf(box) = {true, box->text(), std::nullopt};
}

void ForgetKeptText(QLineEdit* box) {
    const auto at = Notes().find(box);
    if (at != Notes().end()) at->second.noted = false;
}

void NoteKeptValue(QLineEdit* box, float value) {
    NoteOf(box) = {true, box->text(), value};
}

std::optional<float> ShownKeptValue(const QLineEdit* box) {
    if (!ShowsKeptText(box)) return std::nullopt;
    return NotedWith(box)->value;
}

bool ShowsKeptText(const QLineEdit* box) {
    const Note* note = NotedWith(box);
    return note && note->text == box->text();
}

}  // namespace rating
