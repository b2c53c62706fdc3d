/*
 * Builds faulty catalogue files and drives a catalogue window through them. A fixed table gives
 * each fault with the message part it must cause, and a seeded generator damages a real sample.
 * Both kinds go through the same path: the file is written beside the good one, selected in the
 * window, then Calculate is pressed to show that nothing is rated or written. The scripted sink
 * collects the message boxes, and counting them before and after a selection shows that a refusal
 * speaks once.
 */
#include "malformed_files.h"

#include <QList>
#include <QPushButton>
#include <QtTest>
#include <fstream>
#include <random>
#include <sstream>

#include "catalogue/catalogue_window.h"
#include "test_support.h"

namespace cattest {

std::vector<MalformedFile> MalformedFiles(const QByteArray& header, const QByteArray& line) {
    QList<QByteArray> fields = line.split(',');
    // Changes one field in a copy, so the cases stay independent of each other. The index counts
    // from 0: with(1, ...) is what the message calls field 2.
    auto with = [&](int field, const QByteArray& value) {
        QList<QByteArray> changed = fields;
        changed[field] = value;
        return changed.join(',');
    };
    // Turning the point of field 7 into a comma adds one field to the line, so the surplus is
    // named: field 17 for a line of 16.
    const QString extra = QString("line 10, field %1").arg(fields.size() + 1);
    // The NUL goes in after the first character, so this field must not be empty.
    QByteArray nul = fields[2];
    nul.insert(1, '\0');
    return {
        {"empty", QByteArray(), "fewer than the 9 header lines"},
        {"no data line", header, "no data line"},
        {"decimal comma", header + with(7, QByteArray(fields[7]).replace('.', ',')), extra},
        {"short line", header + fields.mid(0, 4).join(','), "line 10 holds 4 fields"},
        {"blank between", header + line + "\r\n\r\n" + line, "line 11 is blank"},
        {"text", header + with(1, "R134a"), "field 2 (\"R134a\") is not a number"},
        {"NUL", header + with(2, nul), "field 3"},
        {"CR-only", QByteArray(header).replace("\r\n", "\r") + line, "fewer than the 9 header lines"},
    };
}

namespace {

// The round picks the kind of damage, so six rounds in a row cover each kind once. The sample must
// not be empty, as its size is used as a divisor.
std::string DamagedFile(const std::string& sample, int round, std::mt19937& random) {
    std::string text = sample;
    switch (round % 6) {
        case 0:  // random bytes
            text.resize(random() % 400);
            for (char& c : text) c = static_cast<char>(random() % 256);
            break;
        case 1:  // truncated anywhere
            text.resize(random() % text.size());
            break;
        case 2:  // NULs and control characters here and there
            for (int k = 0; k < 5; ++k) text[random() % text.size()] = static_cast<char>(random() % 32);
            break;
        case 3:  // a very long line
            text.insert(random() % text.size(), std::string(200000, '9'));
            break;
        case 4:  // CR-only line ends
            // Removes the LF of each pair and keeps the CR. Every pass shortens the text by one
            // byte, so the loop ends.
            for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at + 1, 1);
            break;
        case 5:  // decimal commas
            // The first 400 bytes stay as they are, and about one point in three after them is
            // changed. A round may change none and leave a valid file.
            for (size_t at = text.find('.', 400); at != std::string::npos; at = text.find('.', at + 1))
                if (random() % 3 == 0) text[at] = ',';
            break;
    }
    return text;
}

void Calculate(catalogue::CatalogueWindow& w) {
    // The button is found by its object name, so renaming it in the window breaks this helper.
    w.findChild<QPushButton*>("cmdCalculate")->click();
}

}  // namespace

void ExpectRefused(catalogue::CatalogueWindow& w, const frametest::ScriptedSink& sink,
                   const std::filesystem::path& good, const QByteArray& text, const QString& says) {
    // A good file is loaded first; otherwise the empty input after the refusal would prove
    // nothing.
    w.SelectInputFile(good);
    QVERIFY(!w.Input().empty());
    const std::filesystem::path bad = good.parent_path() / "Bad_IN.csv";
    // Written by size, since the text may hold a NUL.
    std::ofstream(bad, std::ios::binary).write(text.constData(), text.size());
    const size_t before = sink.boxes().size();
    w.SelectInputFile(bad);
    QVERIFY(w.Input().empty());
    QVERIFY(w.InputLines().empty());
    const auto boxes = sink.boxes();
    QCOMPARE(boxes.size(), before + 1);
    QVERIFY2(boxes.back().text.contains(says), qPrintable(boxes.back().text));
    Calculate(w);
    QVERIFY(w.Results().empty());
    QVERIFY(!std::filesystem::exists(good.parent_path() / "Bad_OUT.csv"));
    QVERIFY(sink.boxes().back().text.contains("select an input file first"));
}

void ExpectDamagedFilesRefused(catalogue::CatalogueWindow& w, const frametest::ScriptedSink& sink,
                               const std::filesystem::path& sample, unsigned seed) {
    const std::string good = frametest::ReadAll(sample);
    // A fixed seed repeats the same damage, so a failing round can be run again.
    std::mt19937 random(seed);
    const std::filesystem::path file = sample.parent_path() / "Fuzz_IN.csv";
    const std::filesystem::path out = sample.parent_path() / "Fuzz_OUT.csv";
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << DamagedFile(good, round, random);
        // Removed in each round, so a result file found below can only come from this one.
        std::filesystem::remove(out);
        const size_t boxes = sink.boxes().size();
        w.SelectInputFile(file);
        if (!w.Input().empty()) continue;  // still a valid file (a truncation at a line end)
        ++refused;
        QCOMPARE(sink.boxes().size(), boxes + 1);
        Calculate(w);
        QVERIFY(w.Results().empty());
        QVERIFY(!std::filesystem::exists(out));
    }
    // Guards against a run that passes because nearly every round was skipped as valid: at least
    // 41 of the 60 must be refused.
    QVERIFY(refused > 40);
}

}  // namespace cattest
