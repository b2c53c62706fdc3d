-- CE-code products: the approval texts stay as the catalogue gives them ("NA": no ASME stamp).
INSERT INTO product_info (name, value) VALUES ('code', 'CE');
