-- Fluid group 1 of the pressure-equipment rules: ammonia, the hydrocarbons and the mildly
-- flammable (A2L) refrigerants.  Every other fluid is group 2.
INSERT INTO PED_FLUID_GROUP1 (Code, Fluid) VALUES
    (48, 'R717'),
    (52, 'R290'),
    (53, 'R600a'),
    (55, 'R600'),
    (58, 'R1270'),
    (63, 'R1150'),
    (145, 'R32'),
    (5118, 'R1234yf'),
    (5130, 'R1234ze(E)'),
    (5131, 'R452B'),
    (5141, 'R454C'),
    (5143, 'R454B'),
    (5145, 'DR5'),
    (5158, 'R455A');
