// The user's printout header (nine company lines) and its two dialogs: FSetting for CE-code
// products (data/myinfo.dat) and FSettingUSA for ASME-code products (data/myinfoUSA.dat).
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QLineEdit;

namespace frame {

// The lines of a header file; a failure shows style 1 "Unexpected Error <n> - <description>",
// title "ERROR!", routine "GetMyInfo", and sets the flag.
void GetMyInfo(const std::string& path, std::vector<std::string>& lines, bool& errorFlag);

// Fills gtPrintoutHeader from the file of the current products version; a missing line reads
// empty; a file that cannot be read gives the default company line.
void LoadPrintoutHeader();

class FSetting : public QDialog {
    Q_OBJECT
  public:
    // usa: the ASME-code form FSettingUSA.
    explicit FSetting(bool usa, QWidget* parent = nullptr);

    void ReadMyInfo();
    // Writes the nine boxes, one a line, a line break in a box as a blank (temporary file, then
    // renamed); a failure shows style 1, "SaveMyInfo".
    void SaveMyInfo();
    std::string filePath() const;

  private:
    bool usa_;
    std::array<QLineEdit*, 9> boxes_{};
};

}  // namespace frame
