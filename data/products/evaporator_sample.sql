-- Sample evaporator catalogue: direct-expansion evaporators with the refrigerant in 12.7 mm
-- tubes (plain or micro-fin inside) and the secondary fluid on the shell side across segmental
-- baffles.  Each model is given by its shell, tube length, refrigerant passes and circuits;
-- the bundle follows from the shell by the rules below.  A "_" in a model name stands for the
-- number of refrigerant passes of the version chosen.

INSERT INTO E_Series (Series, SAMPLE) VALUES
    ('GLAVION', 1), ('YR', 1), ('YS', 1), ('SELBAR2', 1), ('SELBAR3', 1), ('SELBAR-E', 1);

-- Series: design pressures (bar) of the standard and the high-pressure version, inner tube
-- surface (micro-fin or plain), applications.
CREATE TEMP TABLE sample_series (
    Series TEXT, PSMAX REAL, PSMAXHP REAL, MicroFin INTEGER, EVAP INTEGER, HEATPUMP INTEGER);
INSERT INTO sample_series VALUES
    ('GLAVION', 16, 25, 0, 1, 1),
    ('YR', 16, 25, 0, 1, 0),
    ('YS', 25, 32, 0, 1, 1),
    ('SELBAR2', 25, 32, 1, 1, 1),
    ('SELBAR3', 25, 32, 1, 1, 0),
    ('SELBAR-E', 16, 25, 1, 1, 1);

-- Models: shell inner diameter and tube length (m), refrigerant passes, circuits.  One
-- GLAVION model is offered for the heat pump only, one YR model for the evaporator only.  YR
-- cools glycol below 0 degrees C: its larger models have 6 m tubes for the smaller temperature
-- differences; the two smallest keep short tubes, which their co-current heat pumps need.
CREATE TEMP TABLE sample_model (
    Series TEXT, Model TEXT, Idx INTEGER, Ds REAL, LT REAL, NPRef REAL, NC TEXT,
    EVAP INTEGER, HEATPUMP INTEGER);
INSERT INTO sample_model VALUES
    ('GLAVION', 'GLAVION 40_', 1, 0.16, 3.5, 2, '1', 1, 1),
    ('GLAVION', 'GLAVION 60_', 2, 0.19, 3.5, 2, '1', 1, 1),
    ('GLAVION', 'GLAVION 90_', 3, 0.21, 4.0, 2, '1', 1, 1),
    ('GLAVION', 'GLAVION 130_', 4, 0.26, 4.0, 2, '1/2', 1, 1),
    ('GLAVION', 'GLAVION 180_', 5, 0.30, 4.0, 2, '1/2', 1, 1),
    ('GLAVION', 'GLAVION 240_', 6, 0.34, 4.5, 2, '2', 0, 1),
    ('YR', 'YR-50', 1, 0.16, 3.5, 2, '1', 1, 1),
    ('YR', 'YR-75', 2, 0.19, 3.5, 2, '1', 1, 1),
    ('YR', 'YR-110', 3, 0.21, 6.0, 2, '1', 1, 1),
    ('YR', 'YR-150', 4, 0.26, 6.0, 2, '2', 1, 1),
    ('YR', 'YR-210', 5, 0.30, 6.0, 2, '2', 1, 0),
    ('YS', 'YS 168-_', 1, 0.152, 3.0, 4, '1/2', 1, 1),
    ('YS', 'YS 168L-_', 2, 0.152, 3.5, 4, '1/2', 1, 1),
    ('YS', 'YS 219-_', 3, 0.203, 3.5, 4, '1/2', 1, 1),
    ('YS', 'YS 219L-_', 4, 0.203, 4.0, 4, '1/2', 1, 1),
    ('YS', 'YS 273-_', 5, 0.257, 4.0, 4, '1/2', 1, 1),
    ('SELBAR2', 'SELBAR2 70', 1, 0.19, 2.0, 4, '1/2', 1, 1),
    ('SELBAR2', 'SELBAR2 100', 2, 0.21, 2.0, 4, '1/2', 1, 1),
    ('SELBAR2', 'SELBAR2 140', 3, 0.26, 2.0, 4, '2', 1, 1),
    ('SELBAR2', 'SELBAR2 200', 4, 0.30, 2.5, 4, '2', 1, 1),
    ('SELBAR2', 'SELBAR2 280', 5, 0.34, 3.0, 4, '2', 1, 1),
    ('SELBAR3', 'SELBAR3 110', 1, 0.21, 2.0, 6, '2', 1, 1),
    ('SELBAR3', 'SELBAR3 160', 2, 0.26, 2.0, 6, '2', 1, 1),
    ('SELBAR3', 'SELBAR3 230', 3, 0.30, 2.5, 6, '2', 1, 1),
    ('SELBAR3', 'SELBAR3 320', 4, 0.34, 3.0, 6, '2', 1, 1),
    ('SELBAR3', 'SELBAR3 420', 5, 0.39, 3.0, 6, '2', 1, 1),
    ('SELBAR-E', 'SELBAR-E 60', 1, 0.19, 1.5, 4, '1', 1, 1),
    ('SELBAR-E', 'SELBAR-E 90', 2, 0.21, 2.0, 4, '1', 1, 1),
    ('SELBAR-E', 'SELBAR-E 130', 3, 0.26, 2.0, 4, '1', 1, 1),
    ('SELBAR-E', 'SELBAR-E 190', 4, 0.30, 2.5, 4, '1', 1, 1),
    ('SELBAR-E', 'SELBAR-E 260', 5, 0.34, 3.5, 4, '1', 1, 1);

-- Bundle: 12.7 mm tubes (11.1 mm inside) on a 15.875 mm pitch filling 60 % of the shell
-- section, a multiple of the refrigerant passes; outer tube limit 15 mm inside the shell;
-- baffles every 0.2 m with a 25 % cut.
CREATE TEMP VIEW sample_bundle AS
SELECT m.*, s.PSMAX, s.PSMAXHP, s.MicroFin,
       -- the heat pumps of GLAVION and YR run co-current: the secondary fluid makes as many
       -- passes as the refrigerant
       CASE WHEN m.Series IN ('GLAVION', 'YR') THEN m.NPRef ELSE 1 END AS NPBRINE,
       m.NPRef * CAST(0.60 * 0.785398 * m.Ds * m.Ds / (0.866 * 0.015875 * 0.015875) / m.NPRef AS INTEGER) AS NT,
       m.Ds + 0.016 AS DEXT,
       CAST(m.LT / 0.2 AS INTEGER) - 1 AS NBAFFLE
  FROM sample_model AS m JOIN sample_series AS s ON s.Series = m.Series;

INSERT INTO E_Models
SELECT b.Idx, b.Series, b.Model, 'CU', b.NC, b.EVAP, b.HEATPUMP, 'NA',
       b.PSMAX, b.PSMAXHP, b.DEXT,
       -- overall length in mm: the tubes and 300 mm of heads and tube sheets
       round(1000 * (b.LT + 0.3)) AS Length,
       -- litres: tube insides (refrigerant) and shell less tubes (secondary fluid)
       round(1000 * b.NT * 0.785398 * 0.0111 * 0.0111 * b.LT, 1) AS VREF,
       round(1000 * (0.785398 * b.Ds * b.Ds - b.NT * 0.785398 * 0.0127 * 0.0127) * b.LT, 1) AS VH2O,
       1.0 AS CorrDPBRINE,
       -- m3/h at 2.5 m/s in the secondary-fluid nozzles
       round(2.5 * 0.785398 * (0.35 * b.Ds) * (0.35 * b.Ds) * 3600, 1) AS WMAX,
       'ODS ' || CAST(round(110 * b.Ds) AS INTEGER) || ' mm' AS RCONNIN_String,
       'ODS ' || CAST(round(210 * b.Ds) AS INTEGER) || ' mm' AS RCONNOUT_String,
       'DN' || CAST(round(350 * b.Ds / 5) * 5 AS INTEGER) AS BRINEIN_String,
       'DN' || CAST(round(350 * b.Ds / 5) * 5 AS INTEGER) AS BRINEOUT_String,
       round(0.11 * b.Ds, 4) AS refin, round(0.21 * b.Ds, 4) AS refout,
       round(0.35 * b.Ds, 4) AS BRINEIN, round(0.35 * b.Ds, 4) AS BRINEOUT,
       0.5 AS sRatio, b.NPRef, b.NPBRINE, b.Ds AS DINT, 0.015875 AS TubePitch, 1 AS TubeDisposition,
       0 AS UTUBE, 380 AS CONDUCTIVITY, b.LT, 0.05 AS DL,
       0.0127 AS DEend, 0.0398982 AS SextM, 0.0127 AS DEbase, 0.0127 AS DEtip, 0 AS FinHE,
       0 AS FinThE, 0 AS ThetaE, 0 AS NFinE, 0 AS FinPitchE, 0 AS AlfaE, 0 AS NstartE,
       0 AS ExtSurfaceFlag,
       0.0111 AS DIend,
       CASE WHEN b.MicroFin = 1 THEN 0.0561 ELSE 0.0348717 END AS SintM,
       0.0111 AS DIbase,
       CASE WHEN b.MicroFin = 1 THEN 0.0107 ELSE 0.0111 END AS DItip,
       CASE WHEN b.MicroFin = 1 THEN 0.0002 ELSE 0 END AS FinHI,
       CASE WHEN b.MicroFin = 1 THEN 0.00012 ELSE 0 END AS FinThI,
       CASE WHEN b.MicroFin = 1 THEN 40 ELSE 0 END AS ThetaI,
       CASE WHEN b.MicroFin = 1 THEN 60 ELSE 0 END AS NFinI,
       CASE WHEN b.MicroFin = 1 THEN 0.00058 ELSE 0 END AS FinPitchI,
       CASE WHEN b.MicroFin = 1 THEN 18 ELSE 0 END AS AlfaI,
       CASE WHEN b.MicroFin = 1 THEN 60 ELSE 0 END AS NstartI,
       b.MicroFin AS IntSurfaceFlag,
       b.Ds - 0.003 AS DBAFFLE, 0.0131 AS DHOLE, round(0.25 * b.Ds, 4) AS HW, b.NBAFFLE,
       0.2 AS L1, 0.05 AS L2, round((b.LT - 0.4) / (b.NBAFFLE - 1), 4) AS L3, 0.2 AS L4, 0.05 AS L5,
       0.016 AS LPASSLANE, 0.005 AS THBAFFLE, b.Ds - 0.015 AS DOTL, b.NT,
       round(0.19 * b.NT) AS NTW, 1 AS NSS,
       CAST(substr(b.NC, -1) AS REAL) AS NCREF, 1 AS NPASSLANE, 1.0 AS FFenhI,
       0 AS FlagALFAE, 0 AS FlagDPE, 0 AS FlagALFAIvap, 0 AS FlagDPIvap, 0 AS FlagALFAIcon,
       0 AS FlagDPIcon, 1 AS FlagALFAIgas, 0 AS FlagDPIgas
  FROM sample_bundle AS b
 ORDER BY b.Series, b.Idx;

-- Limits of the superheat factor and the approach for the two series that have them.
INSERT INTO E_ChkValues (SERIES, DtSupe_SF, OutWApprMin) VALUES
    ('GLAVION', 0.8, 2.0),
    ('YR', 1.0, 3.0);

-- Capacity and commercial factors per application, series and model.  SELBAR-E has no
-- general row; the largest YR model has no factors.
INSERT INTO E_CorrectiveFactors (APP, SERIES, MODEL, REFCODE, Factor, Comm_CF, "ALL", RowOrder)
SELECT a.APP, m.Series, m.Model, f.REFCODE, f.Factor, f.Comm_CF, f."ALL", f.RowOrder
  FROM E_Models AS m
  JOIN (SELECT 'E' AS APP UNION ALL SELECT 'C') AS a
    ON (a.APP = 'E' AND m.EVAP = 1) OR (a.APP = 'C' AND m.HEATPUMP = 1)
  JOIN (SELECT '81' AS REFCODE, 1.00 AS Factor, 1.00 AS Comm_CF, 0 AS "ALL", 1 AS RowOrder
        UNION ALL SELECT '1001/1004', 0.95, 0.98, 0, 2
        UNION ALL SELECT '145/5143', 0.97, 0, 0, 3
        UNION ALL SELECT '0', 1.00, 1.00, 1, 4) AS f
    ON NOT (m.Series = 'SELBAR-E' AND f."ALL" = 1)
 WHERE NOT (m.Series = 'YR' AND m.Model = 'YR-210');

-- Factors per reference refrigerant.
INSERT INTO E_CorrFactorsRef (APP, REFCODE, Factor, "ALL", RowOrder) VALUES
    ('E', '81', 1.00, 0, 1), ('E', '1004', 0.97, 0, 2), ('E', '0', 1.00, 1, 3),
    ('C', '81', 1.00, 0, 1), ('C', '0', 1.00, 1, 2);

DROP VIEW sample_bundle;
DROP TABLE sample_model;
DROP TABLE sample_series;
