-- The seventeen career circuits; a circuit's id is the calendar week it is raced in.
-- Row 18, the test circuit, is added by every new career and so is not here.
-- climate: 1 the wettest, 3 the driest.
--
-- PLACEHOLDER FIGURES: length (km), laprecord (ms) and lapholder are estimates until
-- the built circuits can be measured and the computer drivers' laps on them timed;
-- replace them with the measured figures then.
CREATE TABLE track (id INTEGER PRIMARY KEY, name TEXT, nation INTEGER, length REAL,
  laprecord INTEGER, lapholder INTEGER, playerlaprecord INTEGER, climate INTEGER);
--                         id  name                       nation length  laprecord lapholder player climate
INSERT INTO track VALUES( 1, 'Coral Bay Park',            9,     4.820,  84310,    1,        0,     2);
INSERT INTO track VALUES( 2, 'Selatan Raceway',           107,   5.210,  93870,    3,        0,     1);
INSERT INTO track VALUES( 3, 'Jade River Circuit',        36,    5.060,  91240,    5,        0,     2);
INSERT INTO track VALUES( 4, 'Desert Pearl Circuit',      13,    4.980,  88950,    2,        0,     3);
INSERT INTO track VALUES( 5, 'Circuito Sierra Alta',      170,   4.610,  80420,    1,        0,     3);
INSERT INTO track VALUES( 6, 'Harbour Streets',           117,   3.520,  72680,    3,        0,     2);
INSERT INTO track VALUES( 7, 'Anatolia Park',             186,   5.090,  87730,    7,        0,     3);
INSERT INTO track VALUES( 8, 'Kingsmere Circuit',         192,   4.870,  83160,    1,        0,     1);
INSERT INTO track VALUES( 9, 'Waldberg Ring',             65,    4.450,  79540,    5,        0,     2);
INSERT INTO track VALUES(10, 'Danube Valley Ring',        76,    4.190,  78210,    4,        0,     2);
INSERT INTO track VALUES(11, 'Grand Europa Circuit',      159,   4.760,  82390,    2,        0,     2);
INSERT INTO track VALUES(12, 'Ardenne Forest Circuit',    17,    6.140,  104870,   3,        0,     1);
INSERT INTO track VALUES(13, 'Autodromo Pineta',          84,    5.380,  81920,    6,        0,     2);
INSERT INTO track VALUES(14, 'Marina Lights Circuit',     162,   4.930,  97560,    1,        0,     1);
INSERT INTO track VALUES(15, 'Kumano Hills Circuit',      87,    5.240,  90130,    11,       0,     2);
INSERT INTO track VALUES(16, 'Autodromo Serra Verde',     24,    4.380,  76840,    8,        0,     1);
INSERT INTO track VALUES(17, 'Dune Marina Circuit',       191,   5.170,  95280,    5,        0,     3);
