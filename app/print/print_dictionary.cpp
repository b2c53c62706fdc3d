/*
 * Fills the dictionary from which a printout takes its texts, and looks texts up in it.
 * LoadPrintDictionary first has GetStrings read the file of the chosen language, then adds the
 * program's own entries from the global state. The order matters, because GetStrings clears the
 * dictionary once the file is open. DictText reads the result and never adds a key.
 */
#include "print/print_dictionary.h"

#include <optional>
#include <utility>

#include "basic/run_error.h"
#include "frame/item_reader.h"
#include "frame/message.h"
#include "frame/program_state.h"

namespace print {

namespace {

void ShowLoadError(const basic::ErrorInfo& e) {
    frame::ShowMessage(1, std::to_string(e.number) + " - " + e.description, "ERROR", {}, {}, {},
                       "GetStrings");
}

// emplace leaves an existing entry alone, so a repeated key keeps its first text and raises the
// error.
void Add(frame::TranslationDictionary& dictionary, const std::string& key, const std::string& text) {
    if (!dictionary.emplace(key, text).second) basic::raise(basic::err::KeyExists);
}

// The keys of the printout header's fields, in the order the dictionary takes them.
using HeaderField = std::string frame::tPrintoutHeader::*;
using H = frame::tPrintoutHeader;
constexpr std::pair<const char*, HeaderField> kHeaderFields[] = {
    {"UCompany", &H::sCompany}, {"UAddress", &H::sAddress}, {"UZip", &H::sZip},
    {"UCity", &H::sCity},       {"UCountry", &H::sCountry}, {"UName", &H::sName},
    {"UPhone", &H::sPhone},     {"UFax", &H::sFax},         {"UEMail", &H::sEMail}};

}  // namespace

void GetStrings(const std::string& path, frame::TranslationDictionary& dictionary) {
    std::optional<frame::ItemReader> reader;
    try {
        // The reader is opened before the dictionary is cleared, so a file that cannot be read
        // leaves the old entries in place.
        reader.emplace(frame::ItemReader::fromFile(path));
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        if (e.number == basic::err::FileNotFound)
            frame::ShowMessage(1, "File " + path + " not found. String translation is not possible.", "ERROR",
                               {}, {}, {}, "GetStrings");
        else
            ShowLoadError(e);
        return;
    }
    dictionary.clear();
    try {
        while (!reader->atEnd()) {
            const std::string key = reader->readText();
            // With the items A, Alpha, B the dictionary gets A = "Alpha"; B has no text after it
            // and ends the loop.
            if (reader->atEnd()) break;  // a last key without its text
            Add(dictionary, key, reader->readText());
        }
    } catch (const std::exception&) {
        ShowLoadError(basic::currentErrorInfo());
    }
}

void LoadPrintDictionary(frame::TranslationDictionary& dictionary, const std::string& path) {
    GetStrings(path, dictionary);
    const frame::tPrintoutHeader& h = frame::g.gtPrintoutHeader;
    // These additions stand outside any try block, so a key that is already present raises to the
    // caller, unlike a repeat within the file, which GetStrings reports itself.
    for (const auto& [key, field] : kHeaderFields) Add(dictionary, key, h.*field);
    const frame::tPgmInfo& p = frame::g.gtPgmInfo;
    Add(dictionary, "PgmName", p.sPgmName);
    Add(dictionary, "PgmVersion", p.sPgmVersion);
    Add(dictionary, "PgmDate", p.sPgmDate);
    Add(dictionary, "CustomerName", frame::g.gsCustomerName);
    Add(dictionary, "CustomerReference", frame::g.gsCustomerReference);
}

std::string DictText(const frame::TranslationDictionary& dictionary, const std::string& key) {
    const auto it = dictionary.find(key);
    return it == dictionary.end() ? std::string() : it->second;
}

}  // namespace print
