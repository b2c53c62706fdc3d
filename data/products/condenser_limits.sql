-- Condenser series, tubes, design limits and secondary-fluid velocity ranges of the sample
-- catalogue.  The factory copies (_DEFAULT) start equal to the working tables.

-- QRANGE: the duty of the smallest and the largest model of the series when water is warmed
-- by 5 K at the middle of the tube velocity range.
INSERT INTO C_Series (SERIES, QRANGE, MARINE, SAMPLE) VALUES
    ('QA',    '80000-1150000 W',  0, 1),
    ('QB',    '50000-290000 W',   0, 1),
    ('VKA',   '120000-890000 W',  0, 1),
    ('VKB',   '140000-1050000 W', 1, 1),
    ('LUMAR', '100000-240000 W',  0, 1),
    ('EF',    '70000-140000 W',   0, 1),
    ('VQT',   '50000-370000 W',   0, 1);

-- de: outer diameter in mm.  Tube 5 has no velocity range of its own (the rating then takes
-- the program's defaults).
INSERT INTO C_Tubes (ID_TUBE, TubeMaterial, TubeDescription, de) VALUES
    (1, 'CU',    'Low-finned tube 19 fpi',                  19.05),
    (1, 'CU/NI', 'Low-finned tube 19 fpi',                  19.05),
    (2, 'CU',    'Low-finned tube 26 fpi',                  15.88),
    (3, 'CU',    'Low-finned tube 26 fpi, grooved inside',  12.7),
    (5, 'CU',    'Low-finned tube 19 fpi, thick wall',      15.88);

-- Gauge pressures in bar; temperatures in degC.  0 as HIGHPRESSURE or HIGHTEMP_PRESSURE: the
-- series has no such version.
INSERT INTO C_PMAX (SERIES, DESIGNPRESSURE, DESIGNTEMP_SHELL, DESIGNTEMP_TUBES, HIGHPRESSURE,
                    HIGHTEMP_PRESSURE, HIGHTEMP_TEMP_SHELL, HIGHTEMP_TEMP_TUBES) VALUES
    ('EF',    30, 120, 65, 45,  0,   0,  0),
    ('LUMAR', 21, 110, 60,  0,  0,   0,  0),
    ('QA',    30, 120, 65, 45, 30, 150, 95),
    ('QB',    30, 120, 65,  0,  0,   0,  0),
    ('VKA',   30, 120, 65, 45,  0,   0,  0),
    ('VKB',   30, 120, 65, 45,  0,   0,  0),
    ('VQT',   32, 120, 65, 45,  0,   0,  0);
INSERT INTO C_PMAX_DEFAULT SELECT * FROM C_PMAX;

INSERT INTO C_VELOCITY_RANGE (CFG, ID_TUBE, Vmin1, Vmin2, Vmax1, Vmax2, TubeMaterial) VALUES
    ('1P', 1, 0.5, 0.9, 2.5, 3.0, 'CU'),
    ('2P', 1, 0.5, 0.9, 2.5, 3.0, 'CU'),
    ('4P', 1, 0.5, 0.9, 2.5, 3.0, 'CU'),
    ('1P', 1, 0.6, 1.0, 3.0, 3.5, 'CU/NI'),
    ('2P', 1, 0.6, 1.0, 3.0, 3.5, 'CU/NI'),
    ('4P', 1, 0.6, 1.0, 3.0, 3.5, 'CU/NI'),
    ('2P', 2, 0.5, 0.9, 2.4, 2.8, 'CU'),
    ('4P', 2, 0.5, 0.9, 2.4, 2.8, 'CU'),
    ('2P', 3, 0.6, 1.0, 2.2, 2.6, 'CU'),
    ('4P', 3, 0.6, 1.0, 2.2, 2.6, 'CU');
INSERT INTO C_VELOCITY_RANGE_DEFAULT SELECT * FROM C_VELOCITY_RANGE;
