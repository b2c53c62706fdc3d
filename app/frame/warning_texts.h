// The status pair of a module call turned into what the user sees: the stop decision with its
// box, and the message text of every warning item ("[code]" and its text with the values filled
// in, converted to the current unit system and followed by their unit labels).
//
// A warning list holds items separated by "/" (one trailing "/" allowed); an item is
// code_value1_value2_kind, the values written with "." as the modules write them, the kind the
// quantity code of both values.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace frame {

// The dictionary of a printout language: code -> text; a missing code reads as "".
using TranslationDictionary = std::unordered_map<std::string, std::string>;

// True when the caller must stop (lngErr not 0).  Unless boShowMessage is False, one box
// (style 1, "Warning!") shows "Error <n>" and the message, or for 500000 the texts of all
// warnings.  Neither lngErr nor sErrMsg is cleared; a trailing "/" of a warning list goes.
bool CheckCalcError(int32_t lngErr, std::string& sErrMsg, bool boShowMessage);
// The text CheckCalcError shows (style 1, "Warning!") for a module status other than 0.
std::string CalcErrorPrompt(int32_t lngErr, std::string& sErrMsg);

// One message text per item of the list, in order, looked up with the saved query Get_Message.
// An item whose code has no text, whose text is Null or whose values cannot be filled gives
// "[code]" and the text unfilled (if any); one box (style 0, routine "GetMessage") names the
// first such failure and the other items go on.  sMessages is rebuilt at every call; an empty
// list gives one empty text.  One trailing "/" is removed from sList.
void GetMessage(std::string& sList, std::vector<std::string>& sMessages);

// While one lives on a thread, GetMessage there reads the text of each code from the product
// database once and keeps it: a run that saves many records (a catalogue run) holds one for its
// whole length, in which the message table does not change, and drops the texts when it ends.
// A code whose text cannot be read is not kept, so it fails (and is reported) as without one.
class MessageTextCache {
  public:
    MessageTextCache();
    ~MessageTextCache();
    MessageTextCache(const MessageTextCache&) = delete;
    MessageTextCache& operator=(const MessageTextCache&) = delete;

    // The text kept for the code, or nullptr.
    const std::string* find(const std::string& code) const;
    void keep(const std::string& code, const std::string& text);
    // The cache of this thread, nullptr when none lives.
    static MessageTextCache* active();

  private:
    MessageTextCache* outer_;
    std::unordered_map<std::string, std::string> texts_;
};

// "[" code "]" and the text with its first two "%V" filled from the item's fields (code, value 1,
// value 2, kind), each converted to the current unit system with its unit label, an unset value
// (-1E35) as "-"; double blanks become single.  An item with more fields (a value and the two ends
// of its range) holds a third value of the same kind in field 4, which fills the third "%V", and
// texts after it, which fill the "%S" in order as they stand; a value or text the item does not
// hold shows as "-".  Raises on fields it cannot read.
std::string FillMessageValues(std::string sText, const std::vector<std::string>& sFields);

// The message text of the first item containing sCode (else item 0), with the dictionary's text
// of the code.  A failure shows its box (routine "GetTranslatedMessage") and gives "".
std::string GetTranslatedMessage(const std::vector<std::string>& sItems,
                                 const TranslationDictionary& dictionary, const std::string& sCode);

// Drops items that repeat an earlier one (letter case aside); the list leaves without a trailing
// "/".
void RemoveDuplicateItems(std::string& sList);
// Drops the items that contain sFind; a list without sFind stays exactly as it was.
void RemoveItemsContaining(std::string& sList, const std::string& sFind);

// The text split at every delimiter, as BASIC's Split: "" gives no element.
std::vector<std::string> SplitText(const std::string& text, char delimiter);

}  // namespace frame
