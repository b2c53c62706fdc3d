-- Sample condenser catalogue (marked as a sample in product_info): seven series of
-- shell-and-tube condensers with low-finned tubes.  Each model is given by its shell, tube
-- length and nozzles; the bundle follows from the shell and the tube type by the rules below,
-- so that the sizes grow consistently from model to model.

INSERT INTO product_info (name, value) VALUES ('catalogue', 'sample');

-- Tube types: outer fin tip and root, fin height, thickness and pitch, inner root and tip,
-- inner ribs, surfaces per metre of tube (outer finned surface, inner surface), pitch of the
-- bundle, tube-side methods and the friction enhancement.
CREATE TEMP TABLE sample_tube (
    ID_TUBE INTEGER PRIMARY KEY, DEtip REAL, DEbase REAL, FinHE REAL, FinThE REAL, FinPitch REAL,
    DIbase REAL, DItip REAL, NSTART REAL, FinHI REAL, Alfa REAL, IntSurfaceFlag REAL,
    SextM REAL, SintM REAL, TubePitch REAL, FlagALFAI REAL, FlagDPI REAL, FFenh REAL);
INSERT INTO sample_tube VALUES
    -- 19 fpi on 19.05 mm: 748 fins per metre, 0.3 mm thick
    (1, 0.01905, 0.0165, 0.001275, 0.0003, 0.001337, 0.0145, 0.0145, 0, 0, 0, 0, 0.160, 0.04555, 0.0238, 0, 0, 1.0),
    -- 26 fpi on 15.88 mm
    (2, 0.01588, 0.0138, 0.00104, 0.00025, 0.000977, 0.0123, 0.0123, 0, 0, 0, 0, 0.150, 0.03864, 0.0198, 0, 0, 1.0),
    -- 26 fpi on 12.7 mm, 40 helical ribs inside
    (3, 0.0127, 0.0110, 0.00085, 0.00022, 0.000977, 0.0098, 0.0094, 40, 0.0002, 30, 1, 0.115, 0.0440, 0.0159, 2, 2, 1.2),
    -- 19 fpi on 15.88 mm, thick wall
    (5, 0.01588, 0.0135, 0.00119, 0.0003, 0.001337, 0.0115, 0.0115, 0, 0, 0, 0, 0.125, 0.03613, 0.0198, 0, 0, 1.0);

-- Series: tube type, configurations and tube materials offered, sea-water use.
CREATE TEMP TABLE sample_option (Series TEXT, ID_TUBE INTEGER, CFG TEXT, TubeMaterial TEXT, SEAWATER INTEGER);
INSERT INTO sample_option VALUES
    ('QA', 1, '1P', 'CU', 0), ('QA', 1, '2P', 'CU', 0), ('QA', 1, '4P', 'CU', 0),
    ('QA', 1, '1P', 'CU/NI', 0), ('QA', 1, '2P', 'CU/NI', 0), ('QA', 1, '4P', 'CU/NI', 0),
    ('QB', 2, '2P', 'CU', 0), ('QB', 2, '4P', 'CU', 0),
    ('VKA', 1, '2P', 'CU', 0), ('VKA', 1, '4P', 'CU', 0),
    ('VKB', 1, '2P', 'CU/NI', 1), ('VKB', 1, '4P', 'CU/NI', 1),
    ('LUMAR', 2, '2P', 'CU', 0),
    ('EF', 5, '2P', 'CU', 0),
    ('VQT', 3, '2P', 'CU', 0), ('VQT', 3, '4P', 'CU', 0);

-- Models: shell outer diameter and tube length (m), refrigerant nozzles (m).
CREATE TEMP TABLE sample_model (Series TEXT, Model TEXT, Idx INTEGER, DEXT REAL, LTUBE REAL, RefNozzleCfg REAL);
INSERT INTO sample_model VALUES
    ('QA', 'QA 273-15', 1, 0.273, 1.5, 1), ('QA', 'QA 273-20', 2, 0.273, 2.0, 1),
    ('QA', 'QA 323-20', 3, 0.323, 2.0, 1), ('QA', 'QA 323-215', 4, 0.323, 2.15, 1),
    ('QA', 'QA 356-25', 5, 0.356, 2.5, 1), ('QA', 'QA 406-25', 6, 0.406, 2.5, 1),
    ('QA', 'QA 406-30', 7, 0.406, 3.0, 1), ('QA', 'QA 457-30', 8, 0.457, 3.0, 1),
    ('QB', 'QB 219-15', 1, 0.219, 1.5, 1), ('QB', 'QB 219-20', 2, 0.219, 2.0, 1),
    ('QB', 'QB 273-20', 3, 0.273, 2.0, 1), ('QB', 'QB 273-25', 4, 0.273, 2.5, 1),
    ('QB', 'QB 323-25', 5, 0.323, 2.5, 1), ('QB', 'QB 356-25', 6, 0.356, 2.5, 1),
    ('VKA', 'VKA323-2', 1, 0.323, 2.5, 1), ('VKA', 'VKA356-2', 2, 0.356, 2.5, 1),
    ('VKA', 'VKA417-3', 3, 0.406, 3.0, 2), ('VKA', 'VKA458-3', 4, 0.458, 3.0, 2),
    ('VKA', 'VKA508-3', 5, 0.508, 3.0, 2), ('VKA', 'VKA559-4', 6, 0.559, 4.0, 2),
    ('VKA', 'VKA610-4', 7, 0.610, 4.0, 2),
    ('VKB', 'VKB323-2', 1, 0.323, 2.5, 1), ('VKB', 'VKB356-2', 2, 0.356, 2.5, 1),
    ('VKB', 'VKB406-3', 3, 0.406, 3.0, 2), ('VKB', 'VKB458-3', 4, 0.458, 3.0, 2),
    ('VKB', 'VKB508-3', 5, 0.508, 3.0, 2), ('VKB', 'VKB610-4', 6, 0.610, 4.0, 2),
    ('LUMAR', 'LUMAR 20', 1, 0.219, 1.5, 1), ('LUMAR', 'LUMAR 30', 2, 0.219, 2.0, 1),
    ('LUMAR', 'LUMAR 45', 3, 0.273, 2.0, 1), ('LUMAR', 'LUMAR 60', 4, 0.273, 2.5, 1),
    ('LUMAR', 'LUMAR 90', 5, 0.323, 2.5, 1),
    ('EF', 'EF 20', 1, 0.200, 1.2, 1), ('EF', 'EF 35', 2, 0.219, 1.5, 1),
    ('EF', 'EF 50', 3, 0.219, 2.0, 1), ('EF', 'EF 75', 4, 0.273, 2.0, 1),
    ('EF', 'EF 100', 5, 0.273, 2.5, 1),
    ('VQT', 'VQT 50', 1, 0.219, 1.2, 1), ('VQT', 'VQT 80', 2, 0.273, 1.2, 1),
    ('VQT', 'VQT 120', 3, 0.273, 1.5, 1), ('VQT', 'VQT 170', 4, 0.323, 1.5, 1),
    ('VQT', 'VQT 230', 5, 0.356, 1.8, 1), ('VQT', 'VQT 300', 6, 0.406, 1.8, 1);

-- The bundle of each model: shell wall 8 mm up to 0.4 m and 10 mm above; tubes filling 55 %
-- of the shell section in a 30-degree layout, rounded down to a multiple of four.
CREATE TEMP VIEW sample_bundle AS
SELECT m.*, t.*,
       CASE WHEN m.Series = 'VQT' THEN 0.28 ELSE 0.12 END AS RefOut,
       m.DEXT - 2 * (CASE WHEN m.DEXT <= 0.4 THEN 0.008 ELSE 0.010 END) AS Di,
       CASE WHEN m.DEXT <= 0.4 THEN 0.008 ELSE 0.010 END AS Thickness,
       4 * CAST(0.55 * 0.785398 * (m.DEXT - 0.02) * (m.DEXT - 0.02) /
                (0.866 * t.TubePitch * t.TubePitch) / 4 AS INTEGER) AS NTUBES
  FROM sample_model AS m
  JOIN (SELECT DISTINCT Series, ID_TUBE FROM sample_option) AS s ON s.Series = m.Series
  JOIN sample_tube AS t ON t.ID_TUBE = s.ID_TUBE;

INSERT INTO C_Models
SELECT b.Idx, b.Series, b.Model, o.CFG, o.TubeMaterial, o.SEAWATER,
       100 * b.Idx + b.ID_TUBE AS ID_STD, b.ID_TUBE, 'NA' AS ASME,
       1 AS NPRef,
       CAST(substr(o.CFG, 1, 1) AS REAL) AS NPASSES,
       b.NTUBES,
       CAST(b.Di / (1.732 * b.TubePitch) AS INTEGER) AS NTALIGNED,
       b.LTUBE, 0.05 AS DLTUBE, b.DEXT, b.Thickness,
       -- overall length in mm: the tubes and 250 mm of heads and tube sheets
       round(1000 * (b.LTUBE + 0.25)) AS Length,
       b.RefNozzleCfg,
       0.25 AS FAreaBaffle,
       CASE WHEN b.Series IN ('QB', 'LUMAR') THEN NULL ELSE 0.22 END AS FAreaBaffleM,
       CAST(b.LTUBE / 0.7 AS INTEGER) AS BaffleNumber,
       CASE WHEN o.TubeMaterial = 'CU' THEN 380 ELSE 45 END AS CONDUCTIVITY,
       0.15 AS DistanceRIP, 0.20 AS DistanceROP,
       -- VQT serves as a desuperheater too: its outlet carries vapour and is as wide as the water nozzles
       round(0.22 * b.Di, 3) AS refin, round(b.RefOut * b.Di, 3) AS refout,
       'DN' || CAST(round(220 * b.Di / 5) * 5 AS INTEGER) AS REFIN_String,
       'DN' || CAST(round(1000 * b.RefOut * b.Di / 5) * 5 AS INTEGER) AS REFOUT_String,
       round(0.28 * b.Di, 3) AS BRINEIN, round(0.28 * b.Di, 3) AS BRINEOUT,
       'DN' || CAST(round(280 * b.Di / 5) * 5 AS INTEGER) AS BRINEIN_String,
       'DN' || CAST(round(280 * b.Di / 5) * 5 AS INTEGER) AS BRINEOUT_String,
       0.5 AS sRatio, b.TubePitch, 1 AS TubeDisposition,
       b.SextM, b.DEbase, b.DEtip, b.FinHE, b.FinThE, 0 AS Theta, b.FinPitch, 0.8333 AS Gamma,
       1 AS ExtSurfaceFlag,
       b.SintM, b.DIbase, b.DItip, b.NSTART, b.FinHI, b.Alfa, b.IntSurfaceFlag,
       b.FFenh, round(0.12 * b.Di, 3) AS HL1,
       CAST(0.45 * b.Di / b.TubePitch AS INTEGER) || '/' ||
       (CAST(0.45 * b.Di / b.TubePitch AS INTEGER) + 2) || '/' ||
       (CAST(0.45 * b.Di / b.TubePitch AS INTEGER) + 4) AS NTLINE,
       CASE WHEN b.Series = 'LUMAR' THEN NULL
            WHEN o.CFG = '1P' THEN CAST(b.NTUBES AS TEXT)
            WHEN o.CFG = '2P' THEN (b.NTUBES / 2) || '/' || (b.NTUBES / 2)
            ELSE (b.NTUBES / 4) || '/' || (b.NTUBES / 4) || '/' || (b.NTUBES / 4) || '/' || (b.NTUBES / 4)
       END AS NTTxP,
       -- litres: shell less tubes, tube insides, liquid reserve
       round(1000 * (0.785398 * b.Di * b.Di - b.NTUBES * 0.785398 * b.DEtip * b.DEtip) * b.LTUBE, 1) AS VolumeR,
       round(1000 * b.NTUBES * 0.785398 * b.DIbase * b.DIbase * b.LTUBE * 1.15, 1) AS VolumeB,
       round(200 * (0.785398 * b.Di * b.Di - b.NTUBES * 0.785398 * b.DEtip * b.DEtip) * b.LTUBE, 1) AS ReserveR,
       -- m3/h at 3 m/s in the tubes of one pass
       round(3.0 * b.NTUBES / CAST(substr(o.CFG, 1, 1) AS REAL) * 0.785398 * b.DIbase * b.DIbase * 3600, 1) AS WMAX,
       CASE WHEN b.Series = 'QB' THEN 1.1 ELSE 1.0 END AS CorrDP,
       CASE WHEN b.Series = 'VKA' THEN 1.05 WHEN b.Series = 'QA' THEN 0 ELSE 1.0 END AS CommCorrDP,
       b.FlagDPI, 1 AS FlagDPE, b.FlagALFAI, 1 AS FlagALFAE, 1 AS FlagBell
  FROM sample_bundle AS b
  JOIN sample_option AS o ON o.Series = b.Series
 ORDER BY b.Series, b.Idx, o.CFG, o.TubeMaterial;

-- Capacity correction factors per configuration, series and model: R134a, the R452B/R454B
-- pair and R407C rows, and a row for every other refrigerant.  EF has no general row; the
-- largest QB model has no factors at all.
INSERT INTO C_CorrectiveFactors (PASSES, SERIES, MODEL, REFCODE, Factor, "ALL", RowOrder)
SELECT p.PASSES, m.Series, m.Model, f.REFCODE, f.Factor, f."ALL", f.RowOrder
  FROM (SELECT DISTINCT Series, Model, CFG FROM C_Models) AS m
  JOIN (SELECT '1P' AS CFG, 'M' AS PASSES UNION ALL SELECT '2P', 'T' UNION ALL SELECT '4P', 'C') AS p
    ON p.CFG = m.CFG
  JOIN (SELECT '81' AS REFCODE, 1.00 AS Factor, 0 AS "ALL", 1 AS RowOrder
        UNION ALL SELECT '5131/5143', 0.96, 0, 2
        UNION ALL SELECT '1004', 0.97, 0, 3
        UNION ALL SELECT '0', 1.00, 1, 4) AS f
    ON NOT (m.Series = 'EF' AND f."ALL" = 1)
 WHERE NOT (m.Series = 'QB' AND m.Model = 'QB 356-25');

DROP VIEW sample_bundle;
DROP TABLE sample_model;
DROP TABLE sample_option;
DROP TABLE sample_tube;
