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
INSERT INTO track VALUES( 1, 'Coral Bay Park',            9,     3.805,  59400,    1,        0,     2);
INSERT INTO track VALUES( 2, 'Selatan Raceway',           107,   3.789,  60120,    8,        0,     1);
INSERT INTO track VALUES( 3, 'Jade River Circuit',        36,    3.858,  60960,    16,       0,     2);
INSERT INTO track VALUES( 4, 'Desert Pearl Circuit',      13,    4.014,  59080,    1,        0,     3);
INSERT INTO track VALUES( 5, 'Circuito Sierra Alta',      170,   3.995,  62280,    1,        0,     3);
INSERT INTO track VALUES( 6, 'Harbour Streets',           117,   3.776,  58360,    5,        0,     2);
INSERT INTO track VALUES( 7, 'Anatolia Park',             186,   3.868,  59040,    2,        0,     3);
INSERT INTO track VALUES( 8, 'Kingsmere Circuit',         192,   3.920,  60300,    2,        0,     1);
INSERT INTO track VALUES( 9, 'Waldberg Ring',             65,    4.053,  64020,    2,        0,     2);
INSERT INTO track VALUES(10, 'Danube Valley Ring',        76,    3.904,  61640,    4,        0,     2);
INSERT INTO track VALUES(11, 'Grand Europa Circuit',      159,   3.936,  59580,    2,        0,     2);
INSERT INTO track VALUES(12, 'Ardenne Forest Circuit',    17,    4.204,  65480,    9,        0,     1);
INSERT INTO track VALUES(13, 'Autodromo Pineta',          84,    3.879,  59760,    12,       0,     2);
INSERT INTO track VALUES(14, 'Marina Lights Circuit',     162,   3.708,  58920,    5,        0,     1);
INSERT INTO track VALUES(15, 'Kumano Hills Circuit',      87,    4.109,  61120,    1,        0,     2);
INSERT INTO track VALUES(16, 'Autodromo Serra Verde',     24,    3.705,  56140,    4,        0,     1);
INSERT INTO track VALUES(17, 'Dune Marina Circuit',       191,   3.812,  57480,    10,       0,     3);
