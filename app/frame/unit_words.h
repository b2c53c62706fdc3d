// Numbers and unit labels inside a text, for every place that wraps a text a user reads (the
// message boxes, the data sheets' cells and paragraphs): a line never breaks between a number
// and the unit label after it, nor inside a unit label.
#pragma once

#include <QString>
#include <QStringView>

namespace frame {

// A unit label as the program writes them: unit symbols ("m", "kW", "°C", "psi", "Btu", "mH2O",
// ...) with an exponent ("m²", "m3"), joined by "/" or "·" and grouped in brackets ("m/s",
// "kg/m³", "Btu/(lb·°F)", "h·ft²·°F/Btu"); also "%" and "°".  A word may carry sentence marks
// after the label ("m/s.", "kW,") and the closing bracket of a bracket opened before it ("m/s)").
bool IsUnitWord(QStringView word);

// A number as the program writes them: a sign, digits with "." or "," between groups, an
// exponent ("-1.5", "1,234.5", "1E+35"); an opening bracket before it is allowed ("(8").
bool IsNumberWord(QStringView word);

// When the word starting at `from` is a number and, after blanks, a unit word follows it: the
// index just past that unit word; else -1.
qsizetype NumberWithUnitEnd(QStringView text, qsizetype from);

// The text as a widget that wraps it at blanks and marks must show it: the blanks between a number
// and its unit word become no-break spaces, and a word joiner follows each "/" and "·" inside a
// unit word, so that neither place can end a line.
QString KeepUnitsWhole(const QString& text);

}  // namespace frame
