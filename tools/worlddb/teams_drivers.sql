-- Ten teams, strongest first; team t seats drivers 2t-1 and 2t.
CREATE TABLE team (id INTEGER PRIMARY KEY, name TEXT, nationality INTEGER, principal TEXT,
  driver1 INTEGER, driver2 INTEGER, championships INTEGER, careerwins INTEGER, careerpoles INTEGER,
  careerlaps INTEGER, seasonpts INTEGER, seasonwins INTEGER, seasonpoles INTEGER, seasonpodiums INTEGER,
  handling REAL, acceleration REAL, topspeed REAL);
INSERT INTO team VALUES(1, 'Astrella Motorsport', 192, 'Harlan Voss', 1, 2, 6, 41, 38, 9120, 0, 0, 0, 0, 5.0, 4.5, 4.5);
INSERT INTO team VALUES(2, 'Corsa Valtieri', 84, 'Ottavio Brancale', 3, 4, 4, 33, 29, 8410, 0, 0, 0, 0, 4.5, 4.5, 4.5);
INSERT INTO team VALUES(3, 'Team Nordhain', 65, 'Dieter Kallweit', 5, 6, 3, 27, 30, 7980, 0, 0, 0, 0, 4.5, 4.0, 4.5);
INSERT INTO team VALUES(4, 'Orion Velocity', 193, 'Marla Greaves', 7, 8, 2, 15, 12, 6350, 0, 0, 0, 0, 4.0, 4.0, 4.5);
INSERT INTO team VALUES(5, 'Maravel Racing', 60, 'Sylvain Roquet', 9, 10, 1, 11, 9, 5870, 0, 0, 0, 0, 4.0, 4.0, 4.0);
INSERT INTO team VALUES(6, 'Hayato Works', 87, 'Ichiro Maebara', 11, 12, 1, 6, 8, 4420, 0, 0, 0, 0, 3.5, 3.5, 4.0);
INSERT INTO team VALUES(7, 'Southcross GP', 9, 'Dale Penwarden', 13, 14, 0, 3, 2, 3650, 0, 0, 0, 0, 3.5, 3.0, 3.5);
INSERT INTO team VALUES(8, 'Torvane Racing', 174, 'Ingrid Halvorsen', 15, 16, 0, 1, 1, 2980, 0, 0, 0, 0, 3.0, 3.0, 3.0);
INSERT INTO team VALUES(9, 'Cometa Azul', 24, 'Marcos Tavira', 17, 18, 0, 0, 1, 1840, 0, 0, 0, 0, 2.5, 2.5, 3.0);
INSERT INTO team VALUES(10, 'Calder Motor Club', 82, 'Fergus Dunleavy', 19, 20, 0, 0, 0, 960, 0, 0, 0, 0, 2.0, 2.0, 2.5);

-- Twenty drivers; dob is a Julian day number (calendar date in the comment).
-- Id 21 is left free for the player, whom every new career adds.
CREATE TABLE driver (id INTEGER PRIMARY KEY, name TEXT, nationality INTEGER, dob INTEGER, pob TEXT,
  careerraces INTEGER, careerpts INTEGER, championships INTEGER, careerwins INTEGER, careerpoles INTEGER,
  careerpodiums INTEGER, careerlaps INTEGER, seasonraces INTEGER, seasonpts INTEGER, seasonwins INTEGER,
  seasonpoles INTEGER, seasonpodiums INTEGER, qualifyingtime INTEGER, lastracetime INTEGER);
INSERT INTO driver VALUES(1, 'Rhys Calloway', 192, 2447999, 'Swindon', 148, 1312, 2, 31, 28, 62, 8210, 0, 0, 0, 0, 0, 0, 0); -- 1990-04-17
INSERT INTO driver VALUES(2, 'Aurelien Dastre', 60, 2449233, 'Rouen', 96, 688, 0, 9, 11, 27, 5330, 0, 0, 0, 0, 0, 0, 0); -- 1993-09-02
INSERT INTO driver VALUES(3, 'Matteo Brandolin', 84, 2447184, 'Parma', 182, 1405, 1, 24, 27, 58, 10090, 0, 0, 0, 0, 0, 0, 0); -- 1988-01-23
INSERT INTO driver VALUES(4, 'Lucio Ambrosetti', 84, 2449880, 'Bergamo', 64, 402, 0, 4, 3, 14, 3550, 0, 0, 0, 0, 0, 0, 0); -- 1995-06-11
INSERT INTO driver VALUES(5, 'Jonas Falkenrath', 65, 2446740, 'Kassel', 201, 1356, 1, 19, 16, 51, 11140, 0, 0, 0, 0, 0, 0, 0); -- 1986-11-05
INSERT INTO driver VALUES(6, 'Niklas Overbeck', 10, 2449412, 'Graz', 71, 387, 0, 2, 4, 11, 3930, 0, 0, 0, 0, 0, 0, 0); -- 1994-02-28
INSERT INTO driver VALUES(7, 'Cody Harrowgate', 193, 2448468, 'Tulsa', 129, 744, 0, 8, 6, 24, 7150, 0, 0, 0, 0, 0, 0, 0); -- 1991-07-30
INSERT INTO driver VALUES(8, 'Pablo Iturbe', 170, 2447666, 'Bilbao', 113, 566, 0, 5, 3, 17, 6260, 0, 0, 0, 0, 0, 0, 0); -- 1989-05-19
INSERT INTO driver VALUES(9, 'Remi Castagne', 60, 2447138, 'Nimes', 157, 612, 0, 3, 5, 16, 8700, 0, 0, 0, 0, 0, 0, 0); -- 1987-12-08
INSERT INTO driver VALUES(10, 'Bastien Lorac', 17, 2450157, 'Namur', 38, 121, 0, 0, 1, 3, 2110, 0, 0, 0, 0, 0, 0, 0); -- 1996-03-14
INSERT INTO driver VALUES(11, 'Kenta Morishige', 87, 2448917, 'Nagoya', 118, 409, 0, 1, 2, 9, 6540, 0, 0, 0, 0, 0, 0, 0); -- 1992-10-21
INSERT INTO driver VALUES(12, 'Shun Kurogane', 87, 2450670, 'Sendai', 22, 46, 0, 0, 0, 1, 1220, 0, 0, 0, 0, 0, 0, 0); -- 1997-08-09
INSERT INTO driver VALUES(13, 'Liam Aldercott', 9, 2447895, 'Geelong', 134, 352, 0, 1, 0, 6, 7420, 0, 0, 0, 0, 0, 0, 0); -- 1990-01-03
INSERT INTO driver VALUES(14, 'Corey Bramwell', 127, 2449104, 'Napier', 87, 198, 0, 0, 1, 2, 4820, 0, 0, 0, 0, 0, 0, 0); -- 1993-04-26
INSERT INTO driver VALUES(15, 'Erik Sandvall', 174, 2446325, 'Uppsala', 176, 311, 0, 0, 0, 5, 9750, 0, 0, 0, 0, 0, 0, 0); -- 1985-09-16
INSERT INTO driver VALUES(16, 'Mikko Haaranen', 59, 2449688, 'Tampere', 49, 74, 0, 0, 0, 0, 2710, 0, 0, 0, 0, 0, 0, 0); -- 1994-12-01
INSERT INTO driver VALUES(17, 'Rafael Quintela', 24, 2448660, 'Curitiba', 102, 165, 0, 0, 0, 2, 5650, 0, 0, 0, 0, 0, 0, 0); -- 1992-02-07
INSERT INTO driver VALUES(18, 'Diego Altamura', 7, 2450020, 'Rosario', 31, 29, 0, 0, 0, 0, 1720, 0, 0, 0, 0, 0, 0, 0); -- 1995-10-29
INSERT INTO driver VALUES(19, 'Sean Ferriday', 82, 2448430, 'Cork', 93, 88, 0, 0, 0, 1, 5150, 0, 0, 0, 0, 0, 0, 0); -- 1991-06-22
INSERT INTO driver VALUES(20, 'Tobias Wennick', 126, 2450938, 'Utrecht', 12, 4, 0, 0, 0, 0, 660, 0, 0, 0, 0, 0, 0, 0); -- 1998-05-04
