-- The seventeen career circuits; a circuit's id is the calendar week it is raced in.
-- Row 18, the test circuit, is added by every new career and so is not here.
-- climate: 1 the wettest, 3 the driest.
--
-- length (km), laprecord (ms) and lapholder are measured, not chosen: tools/lap_survey
-- measures each circuit's racing line and takes the fastest lap of a race of the
-- computer drivers on it, and rewrites these rows (see its README).
CREATE TABLE track (id INTEGER PRIMARY KEY, name TEXT, nation INTEGER, length REAL,
  laprecord INTEGER, lapholder INTEGER, playerlaprecord INTEGER, climate INTEGER);
--                         id  name                       nation length  laprecord lapholder player climate
INSERT INTO track VALUES( 1, 'Coral Bay Park',            9,     1.308,  20900,    5,        0,     2);
INSERT INTO track VALUES( 2, 'Selatan Raceway',           107,   1.972,  31680,    11,       0,     1);
INSERT INTO track VALUES( 3, 'Jade River Circuit',        36,    1.395,  24440,    14,       0,     2);
INSERT INTO track VALUES( 4, 'Desert Pearl Circuit',      13,    2.228,  35060,    1,        0,     3);
INSERT INTO track VALUES( 5, 'Circuito Sierra Alta',      170,   1.267,  22280,    8,        0,     3);
INSERT INTO track VALUES( 6, 'Harbour Streets',           117,   1.063,  19120,    5,        0,     2);
INSERT INTO track VALUES( 7, 'Anatolia Park',             186,   1.154,  19220,    2,        0,     3);
INSERT INTO track VALUES( 8, 'Kingsmere Circuit',         192,   1.831,  29520,    2,        0,     1);
INSERT INTO track VALUES( 9, 'Waldberg Ring',             65,    1.703,  28420,    2,        0,     2);
INSERT INTO track VALUES(10, 'Danube Valley Ring',        76,    1.125,  18640,    4,        0,     2);
INSERT INTO track VALUES(11, 'Grand Europa Circuit',      159,   1.460,  24500,    14,       0,     2);
INSERT INTO track VALUES(12, 'Ardenne Forest Circuit',    17,    2.343,  36520,    9,        0,     1);
INSERT INTO track VALUES(13, 'Autodromo Pineta',          84,    1.802,  28720,    2,        0,     2);
INSERT INTO track VALUES(14, 'Marina Lights Circuit',     162,   1.474,  26140,    1,        0,     1);
INSERT INTO track VALUES(15, 'Kumano Hills Circuit',      87,    1.253,  19600,    1,        0,     2);
INSERT INTO track VALUES(16, 'Autodromo Serra Verde',     24,    1.205,  20520,    8,        0,     1);
INSERT INTO track VALUES(17, 'Dune Marina Circuit',       191,   1.348,  22000,    9,        0,     3);
