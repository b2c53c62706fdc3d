-- Product database: tables of the condenser and evaporator ranges, the warning texts, the
-- saved queries and the fluid groups.  Text columns compare without regard to letter case.
-- Null is allowed only where the program reads a Null on purpose (FAreaBaffleM, NTTxP).

PRAGMA foreign_keys = ON;

-- What the file holds: catalogue 'sample' or 'products', the approval code 'CE' or 'ASME'.
CREATE TABLE product_info (
    name  TEXT PRIMARY KEY COLLATE NOCASE,
    value TEXT NOT NULL
);

-- Saved queries, run by name.  sql begins with "PARAMETERS [Name?] Type, ...;" when the query
-- takes parameters, in the order callers append them.
CREATE TABLE saved_queries (
    name TEXT PRIMARY KEY COLLATE NOCASE,
    sql  TEXT NOT NULL
);

-- Warning texts by code; "%V" stands for a value the warning carries (at most two).
CREATE TABLE Messages (
    CODE    TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(CODE) = 5),
    Message TEXT NOT NULL
);

-- Fluids of group 1 of the pressure-equipment rules (flammable or toxic).
CREATE TABLE PED_FLUID_GROUP1 (
    Code  INTEGER PRIMARY KEY,
    Fluid TEXT NOT NULL
);

------------------------------------------------------------------------------------------
-- Condensers (refrigerant outside the tubes)
------------------------------------------------------------------------------------------

-- QRANGE: the capacity range of the series in W, as the series list shows it.
-- MARINE: 1 for a series built for sea water.
CREATE TABLE C_Series (
    SERIES TEXT PRIMARY KEY COLLATE NOCASE,
    QRANGE TEXT NOT NULL,
    MARINE INTEGER NOT NULL DEFAULT 0 CHECK (MARINE IN (0, 1)),
    SAMPLE INTEGER NOT NULL DEFAULT 1 CHECK (SAMPLE IN (0, 1))
);

-- Tube types; de is the outer diameter in mm.
CREATE TABLE C_Tubes (
    ID_TUBE         INTEGER NOT NULL,
    TubeMaterial    TEXT NOT NULL COLLATE NOCASE,
    TubeDescription TEXT NOT NULL,
    de              REAL NOT NULL CHECK (de > 0),
    PRIMARY KEY (ID_TUBE, TubeMaterial)
);

-- One row per model, configuration (1P, 2P, 4P) and tube material; "Index" is the order in
-- which a series is rated.  Lengths in m (LTUBE, DEXT, Thickness, pitches, fins, nozzle
-- diameters ...) except Length, the overall length of the unit, in mm; areas in m2;
-- VolumeR, VolumeB and ReserveR in dm3; WMAX in m3/h.
-- DEXT is the shell outer diameter and Thickness the shell wall: DEXT - 2 x Thickness is the
-- shell inner diameter the rating works with.
-- SEAWATER: 1 when the row may be rated with sea water.
CREATE TABLE C_Models (
    "Index"         INTEGER NOT NULL,
    Series          TEXT NOT NULL COLLATE NOCASE REFERENCES C_Series (SERIES),
    Model           TEXT NOT NULL COLLATE NOCASE,
    CFG             TEXT NOT NULL COLLATE NOCASE CHECK (CFG IN ('1P', '2P', '4P')),
    TubeMaterial    TEXT NOT NULL COLLATE NOCASE,
    SEAWATER        INTEGER NOT NULL DEFAULT 0 CHECK (SEAWATER IN (0, 1)),
    ID_STD          INTEGER NOT NULL,
    ID_TUBE         INTEGER NOT NULL,
    ASME            TEXT NOT NULL,
    NPRef           REAL NOT NULL,
    NPASSES         REAL NOT NULL CHECK (NPASSES > 0),
    NTUBES          REAL NOT NULL CHECK (NTUBES > 0),
    NTALIGNED       REAL NOT NULL,
    LTUBE           REAL NOT NULL CHECK (LTUBE > 0),
    DLTUBE          REAL NOT NULL,
    DEXT            REAL NOT NULL CHECK (DEXT > 0),
    Thickness       REAL NOT NULL,
    Length          REAL NOT NULL,
    RefNozzleCfg    REAL NOT NULL,
    FAreaBaffle     REAL NOT NULL,
    FAreaBaffleM    REAL,
    BaffleNumber    REAL NOT NULL,
    CONDUCTIVITY    REAL NOT NULL,
    DistanceRIP     REAL NOT NULL,
    DistanceROP     REAL NOT NULL,
    refin           REAL NOT NULL,
    refout          REAL NOT NULL,
    REFIN_String    TEXT NOT NULL,
    REFOUT_String   TEXT NOT NULL,
    BRINEIN         REAL NOT NULL,
    BRINEOUT        REAL NOT NULL,
    BRINEIN_String  TEXT NOT NULL,
    BRINEOUT_String TEXT NOT NULL,
    sRatio          REAL NOT NULL,
    TubePitch       REAL NOT NULL,
    TubeDisposition REAL NOT NULL,
    SextM           REAL NOT NULL CHECK (SextM > 0),
    DEbase          REAL NOT NULL,
    DEtip           REAL NOT NULL,
    FinHE           REAL NOT NULL,
    FinThE          REAL NOT NULL,
    Theta           REAL NOT NULL,
    FinPitch        REAL NOT NULL,
    Gamma           REAL NOT NULL,
    ExtSurfaceFlag  REAL NOT NULL,
    SintM           REAL NOT NULL CHECK (SintM > 0),
    DIbase          REAL NOT NULL,
    DItip           REAL NOT NULL,
    NSTART          REAL NOT NULL,
    FinHI           REAL NOT NULL,
    Alfa            REAL NOT NULL,
    IntSurfaceFlag  REAL NOT NULL,
    FFenh           REAL NOT NULL,
    HL1             REAL NOT NULL,
    NTLINE          TEXT NOT NULL,
    NTTxP           TEXT,
    VolumeR         REAL NOT NULL,
    VolumeB         REAL NOT NULL,
    ReserveR        REAL NOT NULL,
    WMAX            REAL NOT NULL,
    CorrDP          REAL NOT NULL CHECK (CorrDP > 0),
    CommCorrDP      REAL NOT NULL,
    FlagDPI         REAL NOT NULL,
    FlagDPE         REAL NOT NULL,
    FlagALFAI       REAL NOT NULL,
    FlagALFAE       REAL NOT NULL,
    FlagBell        REAL NOT NULL,
    PRIMARY KEY (Series, Model, CFG, TubeMaterial)
);

-- Design limits per series (gauge pressures in bar, temperatures in degC).  A pressure of 0
-- means that the series has no such version.
CREATE TABLE C_PMAX (
    SERIES              TEXT PRIMARY KEY COLLATE NOCASE,
    DESIGNPRESSURE      REAL NOT NULL CHECK (DESIGNPRESSURE > 0),
    DESIGNTEMP_SHELL    REAL NOT NULL,
    DESIGNTEMP_TUBES    REAL NOT NULL,
    HIGHPRESSURE        REAL NOT NULL CHECK (HIGHPRESSURE >= 0),
    HIGHTEMP_PRESSURE   REAL NOT NULL CHECK (HIGHTEMP_PRESSURE >= 0),
    HIGHTEMP_TEMP_SHELL REAL NOT NULL,
    HIGHTEMP_TEMP_TUBES REAL NOT NULL
);
CREATE TABLE C_PMAX_DEFAULT (
    SERIES              TEXT PRIMARY KEY COLLATE NOCASE,
    DESIGNPRESSURE      REAL NOT NULL CHECK (DESIGNPRESSURE > 0),
    DESIGNTEMP_SHELL    REAL NOT NULL,
    DESIGNTEMP_TUBES    REAL NOT NULL,
    HIGHPRESSURE        REAL NOT NULL CHECK (HIGHPRESSURE >= 0),
    HIGHTEMP_PRESSURE   REAL NOT NULL CHECK (HIGHTEMP_PRESSURE >= 0),
    HIGHTEMP_TEMP_SHELL REAL NOT NULL,
    HIGHTEMP_TEMP_TUBES REAL NOT NULL
);

-- Secondary-fluid velocity limits in the tubes (m/s): below Vmin1 or above Vmax2 the rating
-- stops, below Vmin2 or above Vmax1 it warns.
CREATE TABLE C_VELOCITY_RANGE (
    CFG          TEXT NOT NULL COLLATE NOCASE,
    ID_TUBE      INTEGER NOT NULL,
    Vmin1        REAL NOT NULL,
    Vmin2        REAL NOT NULL,
    Vmax1        REAL NOT NULL,
    Vmax2        REAL NOT NULL,
    TubeMaterial TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (CFG, ID_TUBE, TubeMaterial),
    CHECK (Vmin1 >= 0 AND Vmin1 <= Vmin2 AND Vmin2 <= Vmax1 AND Vmax1 <= Vmax2)
);
CREATE TABLE C_VELOCITY_RANGE_DEFAULT (
    CFG          TEXT NOT NULL COLLATE NOCASE,
    ID_TUBE      INTEGER NOT NULL,
    Vmin1        REAL NOT NULL,
    Vmin2        REAL NOT NULL,
    Vmax1        REAL NOT NULL,
    Vmax2        REAL NOT NULL,
    TubeMaterial TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (CFG, ID_TUBE, TubeMaterial),
    CHECK (Vmin1 >= 0 AND Vmin1 <= Vmin2 AND Vmin2 <= Vmax1 AND Vmax1 <= Vmax2)
);

-- Capacity correction factors by pass count (M one pass, T two, C four), series and model.
-- REFCODE: one refrigerant code or several joined by "/"; ALL = 1 marks the row for every
-- refrigerant without a row of its own.
CREATE TABLE C_CorrectiveFactors (
    PASSES   TEXT NOT NULL CHECK (PASSES IN ('M', 'T', 'C')),
    SERIES   TEXT NOT NULL COLLATE NOCASE,
    MODEL    TEXT NOT NULL COLLATE NOCASE,
    REFCODE  TEXT NOT NULL,
    Factor   REAL NOT NULL,
    "ALL"    INTEGER NOT NULL DEFAULT 0 CHECK ("ALL" IN (0, 1)),
    RowOrder INTEGER NOT NULL
);
-- The rows of one model, read for every model a calculation rates.
CREATE INDEX C_CorrectiveFactors_Model ON C_CorrectiveFactors (SERIES, MODEL);

------------------------------------------------------------------------------------------
-- Evaporators and heat-pump condensers (refrigerant inside the tubes)
------------------------------------------------------------------------------------------

CREATE TABLE E_Series (
    Series TEXT PRIMARY KEY COLLATE NOCASE,
    SAMPLE INTEGER NOT NULL DEFAULT 1 CHECK (SAMPLE IN (0, 1))
);

-- One row per model and tube material; "Index" is the rating order.  NC: the numbers of
-- circuits the model is built with ("1", "2" or "1/2").  EVAP / HEATPUMP: the applications
-- it is offered in.  PSMAX / PSMAXHP: maximum allowed pressure of the standard and the
-- high-pressure version, bar.  Lengths in m (DEXT: shell outer diameter, LT, DINT ...) except
-- Length, the overall length of the unit, in mm.  VREF and VH2O in dm3.  WMAX: m3/h.
CREATE TABLE E_Models (
    "Index"         INTEGER NOT NULL,
    Series          TEXT NOT NULL COLLATE NOCASE REFERENCES E_Series (Series),
    Model           TEXT NOT NULL COLLATE NOCASE,
    TubeMaterial    TEXT NOT NULL COLLATE NOCASE,
    NC              TEXT NOT NULL,
    EVAP            INTEGER NOT NULL CHECK (EVAP IN (0, 1)),
    HEATPUMP        INTEGER NOT NULL CHECK (HEATPUMP IN (0, 1)),
    ASME            TEXT NOT NULL,
    PSMAX           REAL NOT NULL CHECK (PSMAX > 0),
    PSMAXHP         REAL NOT NULL CHECK (PSMAXHP >= 0),
    DEXT            REAL NOT NULL CHECK (DEXT > 0),
    Length          REAL NOT NULL,
    VREF            REAL NOT NULL,
    VH2O            REAL NOT NULL,
    CorrDPBRINE     REAL NOT NULL CHECK (CorrDPBRINE > 0),
    WMAX            REAL NOT NULL,
    RCONNIN_String  TEXT NOT NULL,
    RCONNOUT_String TEXT NOT NULL,
    BRINEIN_String  TEXT NOT NULL,
    BRINEOUT_String TEXT NOT NULL,
    refin REAL NOT NULL, refout REAL NOT NULL, BRINEIN REAL NOT NULL, BRINEOUT REAL NOT NULL,
    sRatio REAL NOT NULL, NPRef REAL NOT NULL, NPBRINE REAL NOT NULL, DINT REAL NOT NULL,
    TubePitch REAL NOT NULL, TubeDisposition REAL NOT NULL, UTUBE REAL NOT NULL,
    CONDUCTIVITY REAL NOT NULL, LT REAL NOT NULL CHECK (LT > 0), DL REAL NOT NULL,
    DEend REAL NOT NULL, SextM REAL NOT NULL CHECK (SextM > 0), DEbase REAL NOT NULL,
    DEtip REAL NOT NULL, FinHE REAL NOT NULL, FinThE REAL NOT NULL, ThetaE REAL NOT NULL,
    NFinE REAL NOT NULL, FinPitchE REAL NOT NULL, AlfaE REAL NOT NULL, NstartE REAL NOT NULL,
    ExtSurfaceFlag REAL NOT NULL, DIend REAL NOT NULL, SintM REAL NOT NULL CHECK (SintM > 0),
    DIbase REAL NOT NULL, DItip REAL NOT NULL, FinHI REAL NOT NULL, FinThI REAL NOT NULL,
    ThetaI REAL NOT NULL, NFinI REAL NOT NULL, FinPitchI REAL NOT NULL, AlfaI REAL NOT NULL,
    NstartI REAL NOT NULL, IntSurfaceFlag REAL NOT NULL, DBAFFLE REAL NOT NULL,
    DHOLE REAL NOT NULL, HW REAL NOT NULL, NBAFFLE REAL NOT NULL, L1 REAL NOT NULL,
    L2 REAL NOT NULL, L3 REAL NOT NULL, L4 REAL NOT NULL, L5 REAL NOT NULL,
    LPASSLANE REAL NOT NULL, THBAFFLE REAL NOT NULL, DOTL REAL NOT NULL, NT REAL NOT NULL,
    NTW REAL NOT NULL, NSS REAL NOT NULL, NCREF REAL NOT NULL, NPASSLANE REAL NOT NULL,
    FFenhI REAL NOT NULL,
    FlagALFAE REAL NOT NULL, FlagDPE REAL NOT NULL, FlagALFAIvap REAL NOT NULL,
    FlagDPIvap REAL NOT NULL, FlagALFAIcon REAL NOT NULL, FlagDPIcon REAL NOT NULL,
    FlagALFAIgas REAL NOT NULL, FlagDPIgas REAL NOT NULL,
    PRIMARY KEY (Series, Model, TubeMaterial)
);

-- Per-series limits of the superheat factor and the approach (negative: none).
CREATE TABLE E_ChkValues (
    SERIES      TEXT PRIMARY KEY COLLATE NOCASE,
    DtSupe_SF   REAL NOT NULL,
    OutWApprMin REAL NOT NULL
);

-- Capacity and commercial factors; APP 'E' evaporator, 'C' heat-pump condenser.
CREATE TABLE E_CorrectiveFactors (
    APP      TEXT NOT NULL CHECK (APP IN ('E', 'C')),
    SERIES   TEXT NOT NULL COLLATE NOCASE,
    MODEL    TEXT NOT NULL COLLATE NOCASE,
    REFCODE  TEXT NOT NULL,
    Factor   REAL NOT NULL,
    Comm_CF  REAL NOT NULL,
    "ALL"    INTEGER NOT NULL DEFAULT 0 CHECK ("ALL" IN (0, 1)),
    RowOrder INTEGER NOT NULL
);
-- The rows of one model, read for every model a calculation rates.
CREATE INDEX E_CorrectiveFactors_Model ON E_CorrectiveFactors (SERIES, MODEL);

-- Factors per reference refrigerant.
CREATE TABLE E_CorrFactorsRef (
    APP      TEXT NOT NULL CHECK (APP IN ('E', 'C')),
    REFCODE  TEXT NOT NULL,
    Factor   REAL NOT NULL,
    "ALL"    INTEGER NOT NULL DEFAULT 0 CHECK ("ALL" IN (0, 1)),
    RowOrder INTEGER NOT NULL
);
