#include "rating/kept_value_boxes.h"

#include <QVariant>

namespace rating {

namespace {

constexpr const char* kKeptText = "keptText";

}  // namespace

void NoteKeptText(QLineEdit* box) {
    box->setProperty(kKeptText, box->text());
}

void ForgetKeptText(QLineEdit* box) {
    box->setProperty(kKeptText, QVariant());
}

bool ShowsKeptText(const QLineEdit* box) {
    const QVariant kept = box->property(kKeptText);
    return kept.isValid() && kept.toString() == box->text();
}

}  // namespace rating
