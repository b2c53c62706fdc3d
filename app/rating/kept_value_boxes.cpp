#include "rating/kept_value_boxes.h"

#include <QVariant>

namespace rating {

namespace {

constexpr const char* kKeptText = "keptText";
constexpr const char* kKeptValue = "keptValue";

}  // namespace

void NoteKeptText(QLineEdit* box) {
    box->setProperty(kKeptText, box->text());
    box->setProperty(kKeptValue, QVariant());
}

void ForgetKeptText(QLineEdit* box) {
    box->setProperty(kKeptText, QVariant());
    box->setProperty(kKeptValue, QVariant());
}

void NoteKeptValue(QLineEdit* box, float value) {
    box->setProperty(kKeptText, box->text());
    box->setProperty(kKeptValue, QVariant::fromValue(value));
}

std::optional<float> ShownKeptValue(const QLineEdit* box) {
    const QVariant value = box->property(kKeptValue);
    if (!value.isValid() || !ShowsKeptText(box)) return std::nullopt;
    return value.value<float>();
}

bool ShowsKeptText(const QLineEdit* box) {
    const QVariant kept = box->property(kKeptText);
    return kept.isValid() && kept.toString() == box->text();
}

}  // namespace rating
