-- ASME products: the same catalogue with the ASME approval texts.  LUMAR is not built to the
-- ASME code and keeps "NA".
INSERT INTO product_info (name, value) VALUES ('code', 'ASME');
UPDATE C_Models SET ASME = 'ASME VIII-1 U' WHERE Series <> 'LUMAR';
UPDATE E_Models SET ASME = 'ASME VIII-1 U';
