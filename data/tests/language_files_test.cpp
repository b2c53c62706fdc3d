// The printout languages: the list and default file, and key-text files that hold every key the
// data sheets look up, none of the entries the preview adds itself, and a "(" in "RefConn" (the
// combined sheet cuts its label there).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "program_files.h"

namespace runtime_test {
namespace {

// Keys the data sheets look up: titles, labels, pass texts, fluid codes of the secondary fluids
// and thermal oils, and the warning codes the sheets may print.
const char* const kSheetKeys[] = {
    "DesupOut", "CondOut", "Evap", "CondIn", "EvapAndHP", "FloodedEvap", "Evaporator", "HeatPumpEvap",
    "Customer", "Reference", "Date", "Series", "Model", "Configuration", "TubeMaterial", "NPshell", "NPtube",
    "NCircuit", "Capacity_Req", "Capacity_Cal", "Margin", "PedCategory", "PedExempt", "AsmeApproval",
    "AsmeNA", "Surface", "Temperature_Req", "Temperature2_Req", "TubeSide", "ShellSide", "TubeSideFluid",
    "ShellSideFluid", "Fluid", "FluidTemperature", "InletTemp", "OutletTemp", "FluidFlow",
    "SpecificFluidFlow", "FluidDP", "VelocityTube", "VaporVelocity", "VelNozzleIn", "VelNozzleOut", "Fouling",
    "MeanDensity", "MeanSpecificHeat", "MeanConductivity", "MeanViscosity", "FreezingPoint", "InletPressure",
    "InVapT", "InVapX", "DewCondT", "DewCondTNew", "DewCondP", "BubCondT", "BubT", "EndCondT", "DewEvapT",
    "DewEvapTNew", "DewEvapT_Req", "DewEvapT_Calc", "DewEvapP", "StartEvapT", "DTsubc", "DTsuph", "DTML",
    "Kglobal", "NTubes", "LTubes", "Oil", "RefVolume", "BrineVolume", "RefReserve", "BrineMaxFlowRate",
    "BrineMinFlowRate", "Dimensions", "BrineConn", "RefConn", "RefConnIn", "RefConnOut", "RefConnOD",
    "RefConnODS", "RefConnNumber", "Notes", "1 pass", "2 passes", "4 passes", "1", "14", "15", "16", "17",
    "18", "19", "20", "21", "10001", "30", "31",
    // condenser customer warnings
    "W0010", "W0031", "W0032", "W0033", "W0034", "W0035", "W0036", "W0043", "W0037", "W0038", "W0070",
    "W0017", "W0590", "W0595", "W0596", "W0600", "W0601", "W0602", "W0810", "W0811", "W0812", "W0813",
    "W0814", "W0815", "W0830", "W0835",
    // desuperheater customer warnings
    "W0040", "W0041", "W0042",
    // evaporator and heat-pump customer warnings and the further codes of that application
    "W0508", "W0510", "W0535", "W0536", "W0537", "W0538", "W0539", "W0542", "W0543", "W0544", "W0545",
    "W0546", "W0555", "W0556", "W0572", "W0573", "W0577", "W0578", "W0802", "W0825", "W0570", "W0571",
    "W0575", "W0576", "W0650", "W0651", "W0652", "W0653", "W0654",
    // version warnings
    "W0045", "W0046"};

// The entries the preview adds after reading the file: a file holding one of them would fail.
const char* const kReservedKeys[] = {
    "UCompany", "UAddress", "UZip",    "UCity",      "UCountry", "UName",        "UPhone",
    "UFax",     "UEMail",   "PgmName", "PgmVersion", "PgmDate",  "CustomerName", "CustomerReference"};

// Records of two items, key and text, as the translation loader reads them.
std::map<std::string, std::string> Dictionary(const std::string& file) {
    const std::vector<std::string> items = Items(ProgramFile("language/" + file));
    EXPECT_EQ(items.size() % 2, 0u) << file << ": a key without its text";
    std::map<std::string, std::string> dict;
    for (std::size_t i = 0; i + 1 < items.size(); i += 2)
        EXPECT_TRUE(dict.emplace(items[i], items[i + 1]).second) << file << ": key twice: " << items[i];
    return dict;
}

TEST(LanguageFiles, ListAndDefaultNameEnglishAndItalian) {
    EXPECT_EQ(Items(ProgramFile("language/stprnlan.txt")),
              (std::vector<std::string>{"English", "steng.txt", "Italiano", "stita.txt"}));
    EXPECT_EQ(Items(ProgramFile("language/prndef.txt")).at(0), "steng.txt");
}

TEST(LanguageFiles, EachFileHoldsEverySheetKeyAndNoReservedKey) {
    for (const char* file : {"steng.txt", "stita.txt"}) {
        const std::map<std::string, std::string> dict = Dictionary(file);
        for (const char* key : kSheetKeys) {
            const auto it = dict.find(key);
            EXPECT_TRUE(it != dict.end() && !it->second.empty()) << file << " lacks " << key;
        }
        for (const char* key : kReservedKeys) EXPECT_EQ(dict.count(key), 0u) << file << " holds " << key;
        EXPECT_NE(dict.at("RefConn").find('('), std::string::npos) << file;
    }
}

TEST(LanguageFiles, BothLanguagesHaveTheSameKeysAndTheSameValuePlaceholders) {
    const std::map<std::string, std::string> en = Dictionary("steng.txt"), it = Dictionary("stita.txt");
    ASSERT_EQ(en.size(), it.size());
    const auto placeholders = [](const std::string& text) {
        int n = 0;
        for (std::size_t at = text.find("%V"); at != std::string::npos; at = text.find("%V", at + 2)) ++n;
        return n;
    };
    for (const auto& [key, text] : en) {
        ASSERT_EQ(it.count(key), 1u) << key;
        EXPECT_EQ(placeholders(text), placeholders(it.at(key))) << key;
        EXPECT_LE(placeholders(text), 2) << key;  // a warning item carries two values
    }
}

// Texts that name a side say the side of the slot or check they label: the tube passes, the
// shell-side secondary fluid of the evaporator, the shell-side finned-tube coefficient, the
// tube-side friction factor, the refrigerant's saturation drop on the shell side of the condenser.
TEST(LanguageFiles, TextsNameTheSideTheyLabel) {
    const struct {
        const char *key, *english, *italian;
    } cases[] = {{"NPshell", "Tube-side", "lato tubi"},
                 {"NPtube", "Tube-side", "lato tubi"},
                 {"W0802", "shell-side", "lato mantello"},
                 {"W0825", "shell-side", "lato mantello"},
                 {"W0573", "shell-side", "lato mantello"},
                 {"W0010", "shell-side", "lato mantello"},
                 {"W0031", "tube-side", "lato tubi"},
                 {"W0590", "shell side", "lato mantello"},
                 {"Temperature2_Req", "Refrigerant", "refrigerante"}};
    const std::map<std::string, std::string> en = Dictionary("steng.txt"), it = Dictionary("stita.txt");
    for (const auto& c : cases) {
        EXPECT_NE(en.at(c.key).find(c.english), std::string::npos) << c.key << ": " << en.at(c.key);
        EXPECT_NE(it.at(c.key).find(c.italian), std::string::npos) << c.key << ": " << it.at(c.key);
    }
}

}  // namespace
}  // namespace runtime_test
