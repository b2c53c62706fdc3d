// Build step: turns the text property tables into the library's data folder.
//
//   fluxen_pack <data folder> <output folder>
//
// The data folder holds CODES.md (the fluid codes), refrigerants/ and brines/.  Every table a
// code names is read, checked by building the library's interpolation from it, and written as
// one binary file; the index of the codes goes beside them.  A table without surface tension
// gets the Brock-Bird estimate (see text_tables.h); the sea-water table, which has no freezing
// point, gets the UNESCO one (see sea_water.h).  The files hold the interpolation data
// ready to use (see fluid_file.h).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "brine.h"
#include "fluid_file.h"
#include "refrigerant.h"
#include "sea_water.h"
#include "text_tables.h"

using namespace fluxen::detail;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <output folder>\n", argv[0]);
        return 2;
    }
    const std::string data = argv[1], out = std::string(argv[2]) + "/";
    try {
        std::filesystem::create_directories(out);
        const auto codes = readCodeTable(data + "/CODES.md");
        if (codes.empty()) throw std::runtime_error("no fluid codes in " + data + "/CODES.md");
        std::set<std::string> done;
        for (const auto& e : codes) {
            if (!done.insert(e.data + (e.refrigerant ? "|R" : "|B")).second) continue;
            auto set = std::make_shared<DataSet>();
            if (e.refrigerant) {
                auto t = readRefrigerantText(data + "/refrigerants", e.data);
                if (fillMissingSurfaceTension(t))
                    std::printf("fluxen_pack: %s: surface tension estimated (Brock-Bird)\n", e.data.c_str());
                Refrigerant::compile(t, *set);
                const Refrigerant check(set);
            } else {
                auto t = readBrineText(data + "/brines", e.data);
                if (fillSeaWaterFreezingPoint(t))
                    std::printf("fluxen_pack: %s: freezing point of sea water (UNESCO)\n", e.data.c_str());
                Brine::compile(t, *set);
                const Brine check(set, e.fixedConcentration);
            }
            set->write(out + fluidFileName(e.data), e.refrigerant ? FileKind::Refrigerant : FileKind::Brine);
        }
        writeIndex(out + kIndexName, codes);
        std::printf("fluxen_pack: %zu codes, %zu fluid files in %s\n", codes.size(), done.size(),
                    out.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fluxen_pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
