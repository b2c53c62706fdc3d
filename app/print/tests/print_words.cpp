/*
 * Loads a printout dictionary from the language folder under g.gsAppPath, which must already end
 * in a separator, and gives its texts as QString.
 */
#include "print_words.h"

#include "frame/program_state.h"
#include "print/print_dictionary.h"

namespace printtest {

frame::TranslationDictionary Dictionary(const QString& file) {
    frame::TranslationDictionary dict;
    print::LoadPrintDictionary(dict, frame::g.gsAppPath + "language/" + file.toStdString());
    return dict;
}

QString Label(const frame::TranslationDictionary& dict, const char* key) {
    return QString::fromStdString(print::DictText(dict, key));
}

}  // namespace printtest
