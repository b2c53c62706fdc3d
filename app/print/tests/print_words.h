// The printout words of a language as the data sheets load them, for the tests that check a sheet's
// texts against them.
#pragma once

#include <QString>

#include "frame/warning_texts.h"

namespace printtest {

// The printout dictionary of a language file (language/<file> of the running program's folder),
// with the header and program entries the sheets add.
frame::TranslationDictionary Dictionary(const QString& file);

// The text of a key ("" for a key the dictionary lacks).
QString Label(const frame::TranslationDictionary& dict, const char* key);

}  // namespace printtest
