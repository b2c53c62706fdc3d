-- Saved queries, run by name with their parameters bound in the declared order.
-- "[Model?]": "%" alone selects every model; any other text is one model's exact name
-- (letter case aside), so "_" and "%" in a name never widen the match.
-- "[NC?]" is a LIKE pattern that the program builds ("%" & circuits & "%").

INSERT INTO saved_queries (name, sql) VALUES

-- Condensers ------------------------------------------------------------------------------

('C_GetMaxPressure',
 'PARAMETERS [SERIES?] Text;
  SELECT SERIES, DESIGNPRESSURE, DESIGNTEMP_SHELL, DESIGNTEMP_TUBES, HIGHPRESSURE,
         HIGHTEMP_PRESSURE, HIGHTEMP_TEMP_SHELL, HIGHTEMP_TEMP_TUBES
    FROM C_PMAX WHERE SERIES = [SERIES?]'),

('C_GetModels',
 'PARAMETERS [CFG?] Text, [SERIES?] Text;
  SELECT Model AS MODEL FROM C_Models
   WHERE CFG = [CFG?] AND Series = [SERIES?]
   GROUP BY Model ORDER BY min("Index"), Model'),

('C_CollectModelData',
 'PARAMETERS [Model?] Text, [Series?] Text, [CFG?] Text, [TubeMaterial?] Text;
  SELECT * FROM C_Models
   WHERE ([Model?] = ''%'' OR Model = [Model?]) AND Series = [Series?] AND CFG = [CFG?]
     AND TubeMaterial = [TubeMaterial?]
   ORDER BY "Index"'),

('C_GetDataBrineDP',
 'PARAMETERS [Model?] Text, [Series?] Text, [CFG?] Text, [TubeMaterial?] Text;
  SELECT Series, Model, ID_TUBE, NPASSES, NTUBES, LTUBE, TubePitch, TubeDisposition, sRatio,
         DIbase, FinHI, Alfa, NSTART, FFenh, FlagDPI, CorrDP, CommCorrDP, BRINEIN, BRINEOUT,
         BRINEIN_String, BRINEOUT_String
    FROM C_Models
   WHERE ([Model?] = ''%'' OR Model = [Model?]) AND Series = [Series?] AND CFG = [CFG?]
     AND TubeMaterial = [TubeMaterial?]
   ORDER BY "Index"'),

('C_GetComboTubeMaterials',
 'PARAMETERS [CFG?] Text, [BrineCode?] Single;
  SELECT DISTINCT TubeMaterial FROM C_Models
   WHERE CFG = [CFG?] AND ([BrineCode?] <> 10001 OR SEAWATER = 1)
   ORDER BY TubeMaterial'),

('C_CheckMarineSeries',
 'PARAMETERS [Series?] Text, [CFG?] Text, [BrineCode?] Single;
  SELECT s.SERIES FROM C_Series AS s
   WHERE s.SERIES = [Series?] AND s.MARINE = 1 AND [BrineCode?] = 10001
     AND EXISTS (SELECT 1 FROM C_Models AS m
                  WHERE m.Series = s.SERIES AND m.CFG = [CFG?] AND m.SEAWATER = 1)'),

('C_GetSeries',
 'PARAMETERS [CFG?] Text, [BrineCode?] Single, [TubeMaterial?] Text;
  SELECT s.SERIES, s.QRANGE FROM C_Series AS s
   WHERE EXISTS (SELECT 1 FROM C_Models AS m
                  WHERE m.Series = s.SERIES AND m.CFG = [CFG?] AND m.TubeMaterial = [TubeMaterial?]
                    AND ([BrineCode?] <> 10001 OR m.SEAWATER = 1))
   ORDER BY s.SERIES'),

('C_GetTubeDescription',
 'PARAMETERS [ID_TUBE?] Long, [TubeMaterial?] Text;
  SELECT TubeDescription, TubeMaterial, de FROM C_Tubes
   WHERE ID_TUBE = [ID_TUBE?] AND TubeMaterial = [TubeMaterial?]'),

('C_GetRefNozzle',
 'PARAMETERS [Series?] Text, [Model?] Text;
  SELECT refin, refout, RefNozzleCfg FROM C_Models
   WHERE Series = [Series?] AND ([Model?] = ''%'' OR Model = [Model?])
   ORDER BY "Index"'),

('C_GetVelocityRange',
 'PARAMETERS [ID_TUBE?] Long, [CFG?] Text, [TubeMaterial?] Text;
  SELECT Vmin1, Vmin2, Vmax1, Vmax2 FROM C_VELOCITY_RANGE
   WHERE ID_TUBE = [ID_TUBE?] AND CFG = [CFG?] AND TubeMaterial = [TubeMaterial?]'),

('C_GetCorrectiveFactors_M',
 'PARAMETERS [SERIES?] Text, [MODEL?] Text;
  SELECT REFCODE, Factor, "ALL" FROM C_CorrectiveFactors
   WHERE PASSES = ''M'' AND SERIES = [SERIES?] AND MODEL = [MODEL?] ORDER BY RowOrder'),

('C_GetCorrectiveFactors_T',
 'PARAMETERS [SERIES?] Text, [MODEL?] Text;
  SELECT REFCODE, Factor, "ALL" FROM C_CorrectiveFactors
   WHERE PASSES = ''T'' AND SERIES = [SERIES?] AND MODEL = [MODEL?] ORDER BY RowOrder'),

('C_GetCorrectiveFactors_C',
 'PARAMETERS [SERIES?] Text, [MODEL?] Text;
  SELECT REFCODE, Factor, "ALL" FROM C_CorrectiveFactors
   WHERE PASSES = ''C'' AND SERIES = [SERIES?] AND MODEL = [MODEL?] ORDER BY RowOrder'),

-- Evaporators and heat-pump condensers -----------------------------------------------------

('E_GetSeries',
 'SELECT Series FROM E_Series AS s
   WHERE EXISTS (SELECT 1 FROM E_Models AS m WHERE m.Series = s.Series)
   ORDER BY Series'),

('E_GetPossibleTubeMaterial',
 'PARAMETERS [Series?] Text;
  SELECT DISTINCT TubeMaterial FROM E_Models WHERE Series = [Series?] ORDER BY TubeMaterial'),

('E_GetComboModels',
 'PARAMETERS [NC?] Text, [Series?] Text, [TubeMaterial?] Text, [HP?] Short;
  SELECT Model AS MODEL FROM E_Models
   WHERE NC LIKE [NC?] AND Series = [Series?] AND TubeMaterial = [TubeMaterial?]
     AND (([HP?] = 0 AND EVAP = 1) OR ([HP?] = 1 AND HEATPUMP = 1))
   ORDER BY "Index"'),

('E_CollectModelData',
 'PARAMETERS [Model?] Text, [NC?] Text, [Series?] Text, [TubeMaterial?] Text, [HP?] Short;
  SELECT * FROM E_Models
   WHERE ([Model?] = ''%'' OR Model = [Model?]) AND NC LIKE [NC?] AND Series = [Series?]
     AND TubeMaterial = [TubeMaterial?]
     AND (([HP?] = 0 AND EVAP = 1) OR ([HP?] = 1 AND HEATPUMP = 1))
   ORDER BY "Index"'),

('E_GetChkValues',
 'PARAMETERS [SERIES?] Text;
  SELECT DtSupe_SF, OutWApprMin FROM E_ChkValues WHERE SERIES = [SERIES?]'),

('E_GetCorrectiveFactors_E',
 'PARAMETERS [SERIES?] Text, [MODEL?] Text;
  SELECT REFCODE, Factor, Comm_CF, "ALL" FROM E_CorrectiveFactors
   WHERE APP = ''E'' AND SERIES = [SERIES?] AND MODEL = [MODEL?] ORDER BY RowOrder'),

('E_GetCorrectiveFactors_C',
 'PARAMETERS [SERIES?] Text, [MODEL?] Text;
  SELECT REFCODE, Factor, Comm_CF, "ALL" FROM E_CorrectiveFactors
   WHERE APP = ''C'' AND SERIES = [SERIES?] AND MODEL = [MODEL?] ORDER BY RowOrder'),

('E_GetCorrFactorsRef_E',
 'SELECT REFCODE, Factor, "ALL" FROM E_CorrFactorsRef WHERE APP = ''E'' ORDER BY RowOrder'),

('E_GetCorrFactorsRef_C',
 'SELECT REFCODE, Factor, "ALL" FROM E_CorrFactorsRef WHERE APP = ''C'' ORDER BY RowOrder'),

-- Shared ------------------------------------------------------------------------------------

('Get_Message',
 'PARAMETERS [CODE?] Text;
  SELECT Message FROM Messages WHERE CODE = [CODE?]'),

('GetPEDFluid1',
 'PARAMETERS [Code?] Long;
  SELECT Code, Fluid FROM PED_FLUID_GROUP1 WHERE Code = [Code?]');
