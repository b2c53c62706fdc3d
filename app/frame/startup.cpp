/*
 * Fills the program-wide state g at the start of a session: application folder, versions, units,
 * language, fluid lists, check values, warning codes and unit strings. A loader that reads a file
 * handles a failure itself, so the steps after it still run. SetAppPath has to come before the
 * loaders, because the file paths are built on that folder. InitSession then runs the loaders from
 * a fixed table and logs their progress; the unit strings come after the list of unit systems,
 * whose names give the files to read. The save routines write two of the values back.
 */
#include "frame/startup.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <filesystem>

#include "basic/parse.h"
#include "basic/replace_file.h"
#include "basic/rounding.h"
#include "frame/item_reader.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/scrambled_files.h"
#include "frame/ui_sink.h"
#include "scramble/stream_scheme.h"

namespace frame {

namespace {

// Relies on g.gsAppPath ending in a slash, which SetAppPath sees to.
std::string dataPath(const std::string& file) {
    return g.gsAppPath + "data/" + file;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Splits at each comma, without trimming or quoting. Empty fields count: "a,,b" gives three fields
// and an empty line gives one, so the result is never empty.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

// A number field of a data file, "." as decimal separator whatever the locale; a value beyond
// the Single range is no number either.
float numberField(const std::vector<std::string>& fields, size_t index) {
    if (index >= fields.size()) basic::raise(basic::err::Subscript);
    float v = 0;
    if (!ParseFileSingle(fields[index], v)) basic::raise(basic::err::TypeMismatch);
    return v;
}

// Reads a stream-scheme file with its keys from the settings file; the error of the first
// failure (the settings file, then the data file).
basic::ErrorInfo readStreamFile(const std::string& path, bool release, std::vector<std::string>& lines) {
    // The settings are loaded anew on each call, since the keys are needed before the data file
    // can be read; release picks which of the two key pairs applies.
    scramble::ProgramSettings settings;
    basic::ErrorInfo e = LoadProgramSettings(settings);
    if (e.number != 0) return e;
    return scramble::ReadStreamFile(path, release ? settings.releaseSeedKey : settings.rndSeedKey,
                                    release ? settings.releaseRangeKey : settings.rndRangeKey, lines);
}

int16_t readFirstInteger(const std::string& path) {
    ItemReader reader = ItemReader::fromFile(path);
    return reader.readInteger();
}

void saveInteger(const std::string& file, int16_t value, const std::string& routine) {
    Guarded(routine, [&] { basic::ReplaceFile(dataPath(file), std::to_string(value) + "\r\n"); });
}

// One fluid list; `routine` names the reader in its failure box.
void readFluidFile(const std::string& path, std::vector<tFluidEntry>& list, const std::string& routine) {
    // A missing list is allowed and gives no message; a file that exists but cannot be read has
    // had its box from ReadCrptDataFile.
    if (!fileExists(path)) return;
    std::vector<std::string> lines;
    bool failed = false;
    ReadCrptDataFile(path, lines, failed);
    if (failed) return;
    // Entries are appended to what the list already holds. A line such as X,1,2,10,30 gives name
    // X, code 1, type 2 and the range 10 to 30; fields after the fifth are ignored.
    for (const std::string& line : lines) {
        // The try stands inside the loop but its handler returns: entries from earlier lines stay,
        // the bad line gets one box and later lines are not read.
        try {
            std::vector<std::string> f = splitFields(line);
            tFluidEntry entry;
            if (f.size() < 5) basic::raise(basic::err::Subscript);
            entry.sName = f[0];
            entry.sngCode = numberField(f, 1);
            entry.iConcType = basic::CInt(numberField(f, 2));
            entry.sngConcMin = numberField(f, 3);
            entry.sngConcMax = numberField(f, 4);
            list.push_back(entry);  // a line that cannot be read is dropped whole
        } catch (const std::exception&) {
            basic::ErrorInfo e = basic::currentErrorInfo();
            ShowMessage(0, "Err " + std::to_string(e.number) + kCrLf + e.description, "Warning!", {}, {}, {},
                        routine);
            return;
        }
    }
}

// One check-value file: element i = the value field of line i; a value that is no number (or
// one beyond the Single range) stays 0 and is named in one box per file.
void readCheckValues(const std::string& file, std::vector<float>& values) {
    std::vector<std::string> lines;
    bool failed = false;
    ReadCrptDataFile(dataPath(file), lines, failed);
    if (failed) return;
    // One element for each line, good or bad, so that a bad line does not shift the values after
    // it.
    values.assign(lines.size(), 0.0f);
    int firstBadLine = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> f = splitFields(lines[i]);
        if (f.size() >= 2 && ParseFileSingle(f[1], values[i])) continue;
        if (firstBadLine < 0) firstBadLine = static_cast<int>(i) + 1;
    }
    if (firstBadLine > 0)
        ShowMessage(0,
                    "Error " + std::to_string(basic::err::TypeMismatch) + kCrLf + "Type mismatch: " + file +
                        ", line " + std::to_string(firstBadLine) + " holds no number; its check value is 0.",
                    "Warning!", {}, {}, {}, "GetCheckValues");
}

}  // namespace

void SetAppPath(const std::string& folder) {
    g.gsAppPath = folder;
    if (g.gsAppPath.empty() || g.gsAppPath.back() != '/') g.gsAppPath += '/';
}

void SetAppPath() {
    SetAppPath(QCoreApplication::applicationDirPath().toStdString());
}

void GetPgmInfo() {
    std::vector<std::string> lines;
    basic::ErrorInfo e = readStreamFile(dataPath("arvento_rel.dat"), true, lines);
    // Three lines are required because lines[0] to lines[2] are used below; fewer count as reading
    // past the end.
    if (e.number == 0 && lines.size() < 3)
        e = {basic::err::InputPastEnd, basic::errorDescription(basic::err::InputPastEnd)};
    if (e.number != 0) {
        ShowMessage(1, "Unexpected Error " + std::to_string(e.number) + " - " + e.description, "ERROR!", {},
                    {}, "GetPgmInfo");
        lines = {"PGM XXX", "VER XXX", std::to_string(QDate::currentDate().year())};
    }
    g.gtPgmInfo = {lines[0], lines[1], lines[2]};
}

void GetScreenResolution() {
    // Without a screen the old values stay. The size is in device-independent pixels: 3840 pixels
    // at a scale factor of 2 give 1920.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QSize size = screen->size();
        g.giScreenWidthPx = static_cast<int16_t>(size.width());
        g.giScreenHeightPx = static_cast<int16_t>(size.height());
    }
}

void GetProductVersion() {
    // Set first, so that a failed read leaves 0 and not the value of an earlier call.
    g.giProductsVersion = 0;
    Guarded("GetProductVersion", [] { g.giProductsVersion = readFirstInteger(dataPath("pver.dat")); });
}

void GetSystemOfUnits() {
    g.giUnitSystem = 0;
    Guarded("GetSystemOfUnits", [] { g.giUnitSystem = readFirstInteger(dataPath("smu.dat")); });
}

void GetPrintoutLanguage() {
    bool ok = Guarded("GetPrintoutLanguage", [] {
        ItemReader def = ItemReader::fromFile(g.gsAppPath + "language/prndef.txt");
        g.gsPrintoutLanguageFile = def.readText();
        ItemReader list = ItemReader::fromFile(g.gsAppPath + "language/stprnlan.txt");
        int16_t index = -1;
        while (!list.atEnd()) {
            list.readText();  // display name
            std::string file = list.readText();
            // Counts the pairs from 0: when the third pair names the file, the index is 2.
            ++index;
            if (file == g.gsPrintoutLanguageFile) break;
        }
        g.giPrintoutLanguageIndex = index;
    });
    if (!ok) g.giPrintoutLanguageIndex = 0;
}

void GetVersionType() {
    // Stays false unless the gates below are passed: a readable file, readable settings, and a
    // first line equal to the code word. A gate that fails returns without a message here, and the
    // question is asked only after them.
    g.gboRnDVersion = false;
    std::vector<std::string> lines;
    if (readStreamFile(dataPath("arvento_rd.dat"), false, lines).number != 0) return;
    scramble::ProgramSettings settings;
    if (LoadProgramSettings(settings).number != 0) return;
    if (lines.empty() || lines[0] != settings.rndCodeWord) return;
    // Takes true or false in any letter case, or a number, where a value other than 0 means yes;
    // other text raises a type mismatch inside Guarded and leaves the flag false.
    Guarded("GetVersionType", [] {
        std::optional<QString> answer = InputBox("R&D Version (0=NO ; 1=YES)?", "Choose version", "1");
        const std::string text = answer ? answer->trimmed().toStdString() : std::string();
        const QString word = QString::fromStdString(text).toLower();
        double v = 0;
        if (word == "true")
            g.gboRnDVersion = true;
        else if (word == "false")
            g.gboRnDVersion = false;
        else if (ParseFileNumber(text, v))
            g.gboRnDVersion = v != 0;
        else
            basic::raise(basic::err::TypeMismatch);
    });
}

void GetDecimalSeparator() {
    g.gsDecimalSeparator = QLocale().decimalPoint().toStdString();
    // A full stop is paired with a comma; a comma or another locale separator is paired with a
    // full stop.
    g.gsOtherSeparator = g.gsDecimalSeparator == "." ? "," : ".";
}

void SetApplicationCode() {
    for (int16_t i = 0; i < 9; ++i) g.giApplicationCode[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
}

void GetOilHeater() {
    g.gboOilHeaterEnabled = false;
    const std::string path = dataPath("OH.dat");
    // The file is optional, so its absence means off without a message; ReadCrptDataFile would
    // show a box for it.
    if (!fileExists(path)) return;
    std::vector<std::string> lines;
    bool failed = false;
    ReadCrptDataFile(path, lines, failed);
    if (failed) return;
    scramble::ProgramSettings settings;
    if (LoadProgramSettings(settings).number != 0) return;
    g.gboOilHeaterEnabled = !lines.empty() && lines[0] == settings.oilHeaterCodeWord;
}

void ReadFluids(const std::string& path, std::vector<tFluidEntry>& list) {
    readFluidFile(path, list, "ReadFluids");
}

void ReadFluidsEvap(const std::string& path, std::vector<tFluidEntry>& list) {
    readFluidFile(path, list, "ReadFluidsEvap");
}

void GetFluids() {
    // A list that fails has shown its box by the time its reader returns, and the next is still
    // read. The global lists are not cleared here, so a second call would append the same fluids
    // again.
    Guarded("GetFluids", [] {
        ReadFluids(dataPath("r_con.dat"), g.gtCondRefrigerants);
        ReadFluids(dataPath("b_con.dat"), g.gtCondBrines);
        ReadFluidsEvap(dataPath("r_eva.dat"), g.gtEvapRefrigerants);
        ReadFluids(dataPath("b_eva.dat"), g.gtEvapBrines);
        ReadFluids(dataPath("r_des.dat"), g.gtDesupRefrigerants);
        ReadFluids(dataPath("b_des.dat"), g.gtDesupBrines);
    });
}

void GetCheckValues() {
    // Each file on its own: a file that cannot be read leaves only its own array empty.
    readCheckValues("dchk.dat", g.gsngDesupCheckValues);
    readCheckValues("cchk.dat", g.gsngCondCheckValues);
    readCheckValues("echk.dat", g.gsngEvapCheckValues);
    readCheckValues("hchk.dat", g.gsngHPCheckValues);
}

void SetCalculationParameters_Condenser() {
    g.gsngCondCalcParameters = {11000.0f, 1.5f};
}

void SetCalculationParameters_Evaporator() {
    g.gsngEvapCalcParameters = {3.0f, 1.5f};
}

void SetCalculationParameters_Desuperheater() {
    g.gsngDesupCalcParameters[1] = 1.5f;
}

void SetWarnings() {
    g.gsCondCustomerWarnings = {"W0010", "W0031", "W0032", "W0033", "W0034", "W0035", "W0036",
                                "W0043", "W0037", "W0038", "W0070", "W0017", "W0590", "W0595",
                                "W0596", "W0600", "W0601", "W0602", "W0810", "W0811", "W0812",
                                "W0813", "W0814", "W0815", "W0830", "W0835"};
    g.gsDesupCustomerWarnings = {"W0035", "W0037", "W0038", "W0017", "W0040", "W0041", "W0042"};
    g.gsEvapCustomerWarnings = {"W0508", "W0510", "W0535", "W0536", "W0537", "W0538", "W0539",
                                "W0542", "W0543", "W0544", "W0545", "W0546", "W0555", "W0556",
                                "W0017", "W0572", "W0573", "W0577", "W0578", "W0802", "W0825"};
}

void GetAvailableUnitSystems() {
    g.gtUnitSystems.clear();
    Guarded("GetAvailableUnitSystems", [] {
        ItemReader reader = ItemReader::fromFile(dataPath("UnitSystems.dat"));
        while (!reader.atEnd()) {
            g.gtUnitSystems.emplace_back();
            tUnitSystem& system = g.gtUnitSystems.back();
            system.iCode = reader.readInteger();
            // SetStringsForUnits appends .dat to this name to find the system's file.
            system.sName = reader.readText();
        }
    });
}

void SetStringsForUnits() {
    Guarded("SetStringsForUnits", [] {
        g.gtUnitStrings = tUnitStringTable();
        if (g.gtUnitSystems.empty()) basic::raise(basic::err::Subscript);
        // The highest column index, not the count: with two systems it is 1, and the loop runs
        // over -1, 0 and 1.
        const int last = static_cast<int>(g.gtUnitSystems.size()) - 1;
        g.gtUnitStrings.resize(last);
        for (int column = -1; column <= last; ++column) {
            const std::string file = column < 0 ? std::string("dll.dat")
                                                : g.gtUnitSystems[static_cast<size_t>(column)].sName + ".dat";
            ItemReader reader = ItemReader::fromFile(dataPath(file));
            try {
                // Four items make one quantity, and its place in the file is its row, so the files
                // must list the quantities in the same order for a row to match across columns.
                for (int quantity = 0; !reader.atEnd(); ++quantity) {
                    tUnitString& cell = g.gtUnitStrings.at(column, quantity);
                    reader.readText();  // read and not used
                    cell.sLabel = reader.readText();
                    cell.sngFactor = reader.readSingle();
                    cell.sFormat = reader.readText();
                }
            } catch (const basic::RunError& e) {
                // A file that ends within a quantity costs a message, and the next file is still
                // read; any other error goes to Guarded and ends the whole routine.
                if (e.number() != basic::err::InputPastEnd) throw;
                ShowMessage(0, "File " + file + ": error 62", "Warning!", {}, {}, {}, "SetStringsForUnits");
            }
        }
    });
}

void SaveProductVersion() {
    saveInteger("pver.dat", g.giProductsVersion, "SaveProductVersion");
}

void SaveUnitSystem() {
    saveInteger("smu.dat", g.giUnitSystem, "SaveUnitSystem");
}

void InitSession() {
    g.giLogFileNumber = 1;
    ManageLogFile("open");
    WriteLog("InitSession", "start InitSession");
    WriteLog("ExePath", g.gsAppPath);
    struct Step {
        void (*run)();
        const char* message;
    };
    // The order matters for SetStringsForUnits, which needs the list from GetAvailableUnitSystems.
    // The texts are what the log shows; GetSystemOfUnits appears there as GetActualUnitSystem.
    static constexpr Step steps[] = {
        {GetProductVersion, "done GetProductVersion"},
        {GetAvailableUnitSystems, "done GetAvailableUnitSystems"},
        {GetSystemOfUnits, "done GetActualUnitSystem"},
        {GetPrintoutLanguage, "done GetPrintoutLanguage"},
        {GetVersionType, "done GetVersionType"},
        {GetDecimalSeparator, "done GetDecimalSeparator"},
        {SetApplicationCode, "done SetApplicationCode"},
        {GetOilHeater, "done GetOilHeater"},
        {GetFluids, "done GetFluids"},
        {GetCheckValues, "done GetCheckValues"},
        {SetCalculationParameters_Condenser, "done SetCalculationParameters_Condenser"},
        {SetCalculationParameters_Evaporator, "done SetCalculationParameters_Evaporator"},
        {SetCalculationParameters_Desuperheater, "done SetCalculationParameters_Desuperheater"},
        {SetWarnings, "done SetWarnings"},
        {SetStringsForUnits, "done SetStringsForUnits"},
    };
    for (const Step& step : steps) {
        step.run();
        // Written after the step returns, so the last entry tells which step finished last if the
        // start breaks off.
        WriteLog("InitSession", step.message);
    }
    g.gboAddDrawingDefault = false;
    g.gboShowApproval = true;
    WriteLog("InitSession", "End InitSession");
}

}  // namespace frame
