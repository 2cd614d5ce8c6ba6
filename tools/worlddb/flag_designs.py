"""Simplified geometric designs of the nations' flags, by three-letter code.

Each design is drawn on a FlagCanvas (flag_canvas.py); emblems and coats of
arms are reduced to a disc, a star or a small shape in their place.
"""

DESIGNS = {
    'AFG': lambda f: f.v('KRG').disc(0.5, 0.5, 0.16, 'W'),
    'ALB': lambda f: f.fill('R').star(0.5, 0.5, 0.3, 'K', points=6, inner=0.5),
    'DZA': lambda f: f.v('GW').crescent(0.5, 0.5, 0.28, 'R', 'W').star(0.56, 0.5, 0.12, 'R'),
    'AND': lambda f: f.v('BYR').disc(0.5, 0.5, 0.12, 'Q'),
    'AGO': lambda f: f.h('RK').star(0.5, 0.5, 0.14, 'Y'),
    'ATG': lambda f: f.fill('R').poly([(0, 0), (1, 0), (0.5, 1)], 'K').poly([(0.2, 0.4), (0.8, 0.4), (0.5, 1)], 'B')
        .poly([(0.32, 0.62), (0.68, 0.62), (0.5, 1)], 'W').disc(0.5, 0.32, 0.12, 'Y'),
    'ARG': lambda f: f.h('LWL').disc(0.5, 0.5, 0.1, 'Y'),
    'ARM': lambda f: f.h('RBO'),
    'AUS': lambda f: f.fill('N').union(0, 0, 0.5, 0.5).star(0.25, 0.78, 0.12, 'W', points=7)
        .star(0.75, 0.25, 0.07, 'W', points=7).star(0.62, 0.5, 0.07, 'W', points=7)
        .star(0.88, 0.45, 0.07, 'W', points=7).star(0.75, 0.82, 0.07, 'W', points=7),
    'AUT': lambda f: f.h('RWR'),
    'AZE': lambda f: f.h('LRG').crescent(0.48, 0.5, 0.14, 'W', 'R').star(0.56, 0.5, 0.06, 'W', points=8),
    'BHS': lambda f: f.h('AYA').tri('K', 0.45),
    'BHR': lambda f: f.fill('R').poly([(0, 0), (0.3, 0), (0.4, 0.1), (0.3, 0.2), (0.4, 0.3), (0.3, 0.4), (0.4, 0.5),
                                       (0.3, 0.6), (0.4, 0.7), (0.3, 0.8), (0.4, 0.9), (0.3, 1), (0, 1)], 'W'),
    'BGD': lambda f: f.fill('D').disc(0.45, 0.5, 0.3, 'R'),
    'BRB': lambda f: f.v('NYN').poly([(0.43, 0.3), (0.57, 0.3), (0.53, 0.72), (0.47, 0.72)], 'K'),
    'BLR': lambda f: f.h('RG', [2, 1]).rect(0, 0, 0.12, 1, 'W').rect(0.03, 0, 0.09, 1, 'R'),
    'BEL': lambda f: f.v('KYR'),
    'BLZ': lambda f: f.h('RBR', [1, 8, 1]).disc(0.5, 0.5, 0.3, 'W').ring(0.5, 0.5, 0.26, 'G', 0.06),
    'BEN': lambda f: f.h('YR', x0=0.4).rect(0, 0, 0.4, 1, 'G'),
    'BTN': lambda f: f.poly([(0, 0), (1, 0), (0, 1)], 'Y').poly([(1, 0), (1, 1), (0, 1)], 'O')
        .ellipse(0.5, 0.5, 0.3, 0.12, 'W'),
    'BOL': lambda f: f.h('RYG'),
    'BIH': lambda f: f.fill('N').poly([(0.28, 0), (0.78, 0), (0.78, 1)], 'Y')
        .star(0.22, 0.12, 0.07, 'W').star(0.32, 0.32, 0.07, 'W').star(0.42, 0.52, 0.07, 'W')
        .star(0.52, 0.72, 0.07, 'W').star(0.62, 0.92, 0.07, 'W'),
    'BWA': lambda f: f.h('LWKWL', [4, 1, 2, 1, 4]),
    'BRA': lambda f: f.fill('G').poly([(0.08, 0.5), (0.5, 0.1), (0.92, 0.5), (0.5, 0.9)], 'Y').disc(0.5, 0.5, 0.22, 'N'),
    'BRN': lambda f: f.fill('Y').band('W', 0.22, rising=False).band('K', 0.14, rising=False).disc(0.5, 0.5, 0.16, 'R'),
    'BGR': lambda f: f.h('WGR'),
    'BFA': lambda f: f.h('RG').star(0.5, 0.5, 0.16, 'Y'),
    'BDI': lambda f: f.poly([(0, 0), (1, 0), (0.5, 0.5)], 'R').poly([(0, 1), (1, 1), (0.5, 0.5)], 'R')
        .poly([(0, 0), (0.5, 0.5), (0, 1)], 'G').poly([(1, 0), (0.5, 0.5), (1, 1)], 'G')
        .saltire('W', 0.14).disc(0.5, 0.5, 0.22, 'W').star(0.5, 0.4, 0.06, 'R', points=6),
    'KHM': lambda f: f.h('NRN', [1, 2, 1]).poly([(0.36, 0.68), (0.4, 0.4), (0.5, 0.3), (0.6, 0.4), (0.64, 0.68)], 'W'),
    'CMR': lambda f: f.v('GRY').star(0.5, 0.5, 0.12, 'Y'),
    'CAN': lambda f: f.v('RWR', [1, 2, 1]).star(0.5, 0.5, 0.22, 'R', points=9, inner=0.55),
    'CPV': lambda f: f.h('NWRWN', [6, 1, 1, 1, 3]).stars_arc(0.38, 0.62, 0.22, 10, 0.04, 'Y', 0, 324),
    'CAF': lambda f: f.h('NWGY').rect(0.44, 0, 0.56, 1, 'R').star(0.12, 0.12, 0.08, 'Y'),
    'TCD': lambda f: f.v('NYR'),
    'CHL': lambda f: f.h('WR').rect(0, 0, 0.33, 0.5, 'N').star(0.165, 0.25, 0.12, 'W'),
    'CHN': lambda f: f.fill('R').star(0.17, 0.27, 0.16, 'Y').star(0.33, 0.1, 0.05, 'Y').star(0.4, 0.2, 0.05, 'Y')
        .star(0.4, 0.35, 0.05, 'Y').star(0.33, 0.45, 0.05, 'Y'),
    'COL': lambda f: f.h('YNR', [2, 1, 1]),
    'COM': lambda f: f.h('YWRN').tri('G', 0.45).crescent(0.14, 0.5, 0.16, 'W', 'G'),
    'COG': lambda f: f.poly([(0, 0), (0.7, 0), (0, 1)], 'G').poly([(1, 0), (1, 1), (0.3, 1)], 'R')
        .poly([(0.7, 0), (1, 0), (0.3, 1), (0, 1)], 'Y'),
    'CRI': lambda f: f.h('NWRWN', [1, 1, 2, 1, 1]),
    'HRV': lambda f: f.h('RWN').rect(0.42, 0.3, 0.58, 0.62, 'W')
        .rect(0.42, 0.3, 0.47, 0.4, 'R').rect(0.53, 0.3, 0.58, 0.4, 'R').rect(0.47, 0.4, 0.53, 0.5, 'R')
        .rect(0.42, 0.5, 0.47, 0.62, 'R').rect(0.53, 0.5, 0.58, 0.62, 'R'),
    'CUB': lambda f: f.stripes(5, 'N', 'W').tri('R', 0.45).star(0.15, 0.5, 0.12, 'W'),
    'CYP': lambda f: f.fill('W').ellipse(0.5, 0.42, 0.32, 0.13, 'O').ellipse(0.5, 0.7, 0.18, 0.05, 'G'),
    'CZE': lambda f: f.h('WR').tri('N', 0.5),
    'DNK': lambda f: f.nordic('R', 'W'),
    'DJI': lambda f: f.h('LG').tri('W', 0.5).star(0.17, 0.5, 0.1, 'R'),
    'DMA': lambda f: f.fill('G').cross(0.5, 0.24, 'K').cross(0.5, 0.16, 'Y').cross(0.5, 0.08, 'W')
        .disc(0.5, 0.5, 0.2, 'R'),
    'DOM': lambda f: f.fill('N').rect(0.5, 0, 1, 0.5, 'R').rect(0, 0.5, 0.5, 1, 'R').cross(0.5, 0.16, 'W'),
    'COD': lambda f: f.fill('L').band('Y', 0.36).band('R', 0.24).star(0.15, 0.22, 0.12, 'Y'),
    'ECU': lambda f: f.h('YNR', [2, 1, 1]).ellipse(0.5, 0.45, 0.1, 0.14, 'Q'),
    'EGY': lambda f: f.h('RWK').disc(0.5, 0.5, 0.1, 'Y'),
    'SLV': lambda f: f.h('NWN').disc(0.5, 0.5, 0.1, 'Y'),
    'GNQ': lambda f: f.h('GWR').tri('L', 0.25).disc(0.5, 0.5, 0.08, 'S'),
    'ERI': lambda f: f.fill('L').poly([(0, 0), (1, 0), (1, 0.5)], 'G').poly([(0, 0), (1, 0.5), (0, 1)], 'R')
        .ring(0.25, 0.5, 0.14, 'Y', 0.05),
    'EST': lambda f: f.h('LKW'),
    'SWZ': lambda f: f.h('NYRYN', [3, 1, 6, 1, 3]).ellipse(0.5, 0.5, 0.3, 0.13, 'W')
        .poly([(0.5, 0.37), (0.8, 0.37), (0.8, 0.63), (0.5, 0.63)], 'K'),
    'ETH': lambda f: f.h('GYR').disc(0.5, 0.5, 0.2, 'B').star(0.5, 0.5, 0.15, 'Y'),
    'FJI': lambda f: f.fill('L').union(0, 0, 0.5, 0.5).rect(0.65, 0.35, 0.85, 0.7, 'W').rect(0.65, 0.35, 0.85, 0.45, 'R'),
    'FIN': lambda f: f.nordic('W', 'N'),
    'FRA': lambda f: f.v('NWR'),
    'GAB': lambda f: f.h('GYB'),
    'GMB': lambda f: f.h('RWNWG', [3, 1, 2, 1, 3]),
    'GEO': lambda f: f.fill('W').cross(0.5, 0.18, 'R')
        .rect(0.2, 0.2, 0.3, 0.26, 'R').rect(0.23, 0.12, 0.27, 0.34, 'R')
        .rect(0.7, 0.2, 0.8, 0.26, 'R').rect(0.73, 0.12, 0.77, 0.34, 'R')
        .rect(0.2, 0.74, 0.3, 0.8, 'R').rect(0.23, 0.66, 0.27, 0.88, 'R')
        .rect(0.7, 0.74, 0.8, 0.8, 'R').rect(0.73, 0.66, 0.77, 0.88, 'R'),
    'DEU': lambda f: f.h('KRY'),
    'GHA': lambda f: f.h('RYG').star(0.5, 0.5, 0.15, 'K'),
    'GRC': lambda f: f.stripes(9, 'B', 'W').rect(0, 0, 0.37, 5 / 9, 'B').rect(0.155, 0, 0.215, 5 / 9, 'W')
        .rect(0, 2 / 9, 0.37, 3 / 9, 'W'),
    'GRD': lambda f: f.fill('R').poly([(0.08, 0.14), (0.92, 0.14), (0.5, 0.5)], 'Y').poly([(0.08, 0.86), (0.92, 0.86), (0.5, 0.5)], 'Y')
        .poly([(0.08, 0.14), (0.5, 0.5), (0.08, 0.86)], 'G').poly([(0.92, 0.14), (0.5, 0.5), (0.92, 0.86)], 'G')
        .disc(0.5, 0.5, 0.12, 'R').star(0.5, 0.5, 0.08, 'Y'),
    'GTM': lambda f: f.v('LWL').disc(0.5, 0.5, 0.12, 'G'),
    'GIN': lambda f: f.v('RYG'),
    'GNB': lambda f: f.h('YG', x0=0.33).rect(0, 0, 0.33, 1, 'R').star(0.165, 0.5, 0.13, 'K'),
    'GUY': lambda f: f.fill('G').poly([(0, 0), (1, 0.5), (0, 1)], 'W').poly([(0, 0.04), (0.94, 0.5), (0, 0.96)], 'Y')
        .poly([(0, 0), (0.5, 0.5), (0, 1)], 'K').poly([(0, 0.07), (0.44, 0.5), (0, 0.93)], 'R'),
    'HTI': lambda f: f.h('NR').rect(0.38, 0.3, 0.62, 0.7, 'W').disc(0.5, 0.5, 0.1, 'G'),
    'HND': lambda f: f.h('NWN').star(0.5, 0.5, 0.06, 'N').star(0.38, 0.42, 0.06, 'N').star(0.62, 0.42, 0.06, 'N')
        .star(0.38, 0.58, 0.06, 'N').star(0.62, 0.58, 0.06, 'N'),
    'HKG': lambda f: f.fill('R').star(0.5, 0.5, 0.3, 'W', points=5, inner=0.55).disc(0.5, 0.5, 0.06, 'R'),
    'HUN': lambda f: f.h('RWG'),
    'ISL': lambda f: f.nordic('B', 'W', 'R'),
    'IND': lambda f: f.h('OWG').ring(0.5, 0.5, 0.12, 'N', 0.03).disc(0.5, 0.5, 0.03, 'N'),
    'IDN': lambda f: f.h('RW'),
    'IRN': lambda f: f.h('GWR').star(0.5, 0.5, 0.1, 'R', points=4, inner=0.3),
    'IRQ': lambda f: f.h('RWK').rect(0.3, 0.45, 0.7, 0.55, 'G'),
    'IRL': lambda f: f.v('GWO'),
    'ISR': lambda f: f.fill('W').rect(0, 0.1, 1, 0.22, 'B').rect(0, 0.78, 1, 0.9, 'B')
        .poly([(0.5, 0.28), (0.63, 0.6), (0.37, 0.6)], 'B').poly([(0.5, 0.72), (0.63, 0.4), (0.37, 0.4)], 'B')
        .poly([(0.5, 0.36), (0.58, 0.55), (0.42, 0.55)], 'W').poly([(0.5, 0.64), (0.58, 0.45), (0.42, 0.45)], 'W'),
    'ITA': lambda f: f.v('GWR'),
    'CIV': lambda f: f.v('OWG'),
    'JAM': lambda f: f.poly([(0, 0), (1, 0), (0.5, 0.5)], 'G').poly([(0, 1), (1, 1), (0.5, 0.5)], 'G')
        .poly([(0, 0), (0.5, 0.5), (0, 1)], 'K').poly([(1, 0), (0.5, 0.5), (1, 1)], 'K').saltire('Y', 0.14),
    'JPN': lambda f: f.fill('W').disc(0.5, 0.5, 0.3, 'R'),
    'JOR': lambda f: f.h('KWG').tri('R', 0.5).star(0.17, 0.5, 0.08, 'W', points=7),
    'KAZ': lambda f: f.fill('A').disc(0.5, 0.45, 0.16, 'Y').rect(0.05, 0, 0.1, 1, 'Y'),
    'KEN': lambda f: f.h('KWRWG', [3, 1, 3, 1, 3]).ellipse(0.5, 0.5, 0.11, 0.3, 'R').ellipse(0.5, 0.5, 0.04, 0.22, 'K'),
    'KIR': lambda f: f.fill('R').disc(0.5, 0.58, 0.2, 'Y').h('BWBWB', y0=0.58).poly([(0.38, 0.25), (0.62, 0.25), (0.5, 0.33)], 'Y'),
    'XKX': lambda f: f.fill('B').ellipse(0.5, 0.56, 0.28, 0.2, 'Y').stars_arc(0.5, 0.45, 0.32, 6, 0.05, 'W', 230, 310),
    'KWT': lambda f: f.h('GWR').poly([(0, 0), (0.25, 0.33), (0.25, 0.67), (0, 1)], 'K'),
    'KGZ': lambda f: f.fill('R').star(0.5, 0.5, 0.3, 'Y', points=20, inner=0.75).disc(0.5, 0.5, 0.14, 'R')
        .ring(0.5, 0.5, 0.1, 'Y', 0.03),
    'LAO': lambda f: f.h('RNR', [1, 2, 1]).disc(0.5, 0.5, 0.2, 'W'),
    'LVA': lambda f: f.h('MWM', [2, 1, 2]),
    'LBN': lambda f: f.h('RWR', [1, 2, 1]).poly([(0.5, 0.3), (0.62, 0.65), (0.38, 0.65)], 'G'),
    'LSO': lambda f: f.h('BWG', [1, 2, 1]).poly([(0.5, 0.35), (0.58, 0.6), (0.42, 0.6)], 'K'),
    'LBR': lambda f: f.stripes(11, 'R', 'W').rect(0, 0, 0.3, 5 / 11, 'N').star(0.15, 5 / 22, 0.13, 'W'),
    'LBY': lambda f: f.h('RKG', [1, 2, 1]).crescent(0.47, 0.5, 0.16, 'W', 'K').star(0.55, 0.5, 0.06, 'W'),
    'LIE': lambda f: f.h('NR').poly([(0.14, 0.34), (0.18, 0.2), (0.22, 0.3), (0.26, 0.2), (0.3, 0.34)], 'Y'),
    'LTU': lambda f: f.h('YGR'),
    'LUX': lambda f: f.h('RWL'),
    'MAC': lambda f: f.fill('A').disc(0.5, 0.55, 0.16, 'W').rect(0.3, 0.72, 0.7, 0.76, 'W')
        .stars_arc(0.5, 0.5, 0.32, 5, 0.05, 'Y', 230, 310),
    'MDG': lambda f: f.h('RG', x0=0.33).rect(0, 0, 0.33, 1, 'W'),
    'MWI': lambda f: f.h('KRG').disc(0.5, 1 / 3, 0.12, 'R').rect(0, 1 / 3, 1, 2 / 3, 'R'),
    'MYS': lambda f: f.stripes(14, 'R', 'W').rect(0, 0, 0.5, 8 / 14, 'N').crescent(0.17, 0.29, 0.18, 'Y', 'N')
        .star(0.32, 0.29, 0.11, 'Y', points=14),
    'MDV': lambda f: f.fill('R').rect(0.2, 0.2, 0.8, 0.8, 'G').crescent(0.5, 0.5, 0.2, 'W', 'G'),
    'MLI': lambda f: f.v('GYR'),
    'MLT': lambda f: f.v('WR').rect(0.08, 0.1, 0.16, 0.28, 'S').rect(0.03, 0.16, 0.21, 0.22, 'S'),
    'MHL': lambda f: f.fill('N').band('O', 0.1).band('W', 0.08, x0=0, y0=0, x1=1, y1=0.85)
        .star(0.2, 0.25, 0.15, 'W', points=16, inner=0.5),
    'MRT': lambda f: f.fill('G').rect(0, 0, 1, 0.15, 'R').rect(0, 0.85, 1, 1, 'R').disc(0.5, 0.5, 0.22, 'Y')
        .disc(0.5, 0.42, 0.2, 'G').star(0.5, 0.38, 0.08, 'Y'),
    'MUS': lambda f: f.h('RBYG'),
    'MEX': lambda f: f.v('DWR').disc(0.5, 0.5, 0.12, 'Q'),
    'FSM': lambda f: f.fill('L').star(0.5, 0.25, 0.09, 'W').star(0.5, 0.75, 0.09, 'W').star(0.35, 0.5, 0.09, 'W')
        .star(0.65, 0.5, 0.09, 'W'),
    'MDA': lambda f: f.v('NYR').ellipse(0.5, 0.5, 0.09, 0.14, 'Q'),
    'MCO': lambda f: f.h('RW'),
    'MNG': lambda f: f.v('RBR').rect(0.13, 0.3, 0.2, 0.75, 'Y').disc(0.165, 0.22, 0.05, 'Y'),
    'MNE': lambda f: f.fill('Y').rect(0.04, 0.06, 0.96, 0.94, 'R').star(0.5, 0.48, 0.2, 'Y', points=6, inner=0.55),
    'MAR': lambda f: f.fill('R').star(0.5, 0.5, 0.26, 'G').star(0.5, 0.5, 0.16, 'R'),
    'MOZ': lambda f: f.h('GWKWY', [3, 1, 3, 1, 3]).tri('R', 0.42).star(0.14, 0.5, 0.13, 'Y'),
    'MMR': lambda f: f.h('YGR').star(0.5, 0.55, 0.32, 'W'),
    'NAM': lambda f: f.poly([(0, 0), (1, 0), (0, 1)], 'B').poly([(1, 0), (1, 1), (0, 1)], 'G')
        .band('W', 0.4).band('R', 0.3).star(0.18, 0.24, 0.13, 'Y', points=12, inner=0.6),
    'NRU': lambda f: f.fill('N').rect(0, 0.46, 1, 0.54, 'Y').star(0.26, 0.72, 0.1, 'W', points=12),
    'NPL': lambda f: f.poly([(0.2, 0), (0.8, 0.46), (0.42, 0.46), (0.8, 1), (0.2, 1)], 'N')
        .poly([(0.24, 0.07), (0.68, 0.42), (0.32, 0.42), (0.7, 0.95), (0.24, 0.95)], 'R')
        .disc(0.34, 0.3, 0.06, 'W').disc(0.34, 0.72, 0.07, 'W'),
    'NLD': lambda f: f.h('RWB'),
    'NZL': lambda f: f.fill('N').union(0, 0, 0.5, 0.5).star(0.75, 0.22, 0.07, 'R').star(0.65, 0.45, 0.07, 'R')
        .star(0.86, 0.42, 0.07, 'R').star(0.75, 0.78, 0.08, 'R'),
    'NIC': lambda f: f.h('BWB').poly([(0.5, 0.38), (0.57, 0.6), (0.43, 0.6)], 'G'),
    'NER': lambda f: f.h('OWG').disc(0.5, 0.5, 0.11, 'O'),
    'NGA': lambda f: f.v('GWG'),
    'PRK': lambda f: f.h('BWRWB', [2, 0.5, 6, 0.5, 2]).disc(0.35, 0.5, 0.2, 'W').star(0.35, 0.5, 0.18, 'R'),
    'MKD': lambda f: f.fill('R').band('Y', 0.12).band('Y', 0.12, rising=False).rect(0.44, 0, 0.56, 1, 'Y')
        .rect(0, 0.42, 1, 0.58, 'Y').disc(0.5, 0.5, 0.2, 'R').disc(0.5, 0.5, 0.16, 'Y'),
    'NOR': lambda f: f.nordic('R', 'W', 'N'),
    'OMN': lambda f: f.fill('R').rect(0.3, 0, 1, 1 / 3, 'W').rect(0.3, 2 / 3, 1, 1, 'G').disc(0.13, 0.16, 0.08, 'W'),
    'PAK': lambda f: f.fill('D').rect(0, 0, 0.25, 1, 'W').crescent(0.6, 0.5, 0.26, 'W', 'D', shift=-0.25)
        .star(0.7, 0.4, 0.08, 'W'),
    'PLW': lambda f: f.fill('L').disc(0.45, 0.5, 0.3, 'Y'),
    'PSE': lambda f: f.h('KWG').tri('R', 0.4),
    'PAN': lambda f: f.fill('W').rect(0.5, 0, 1, 0.5, 'R').rect(0, 0.5, 0.5, 1, 'B').star(0.25, 0.25, 0.1, 'B')
        .star(0.75, 0.75, 0.1, 'R'),
    'PNG': lambda f: f.poly([(0, 0), (1, 0), (1, 1)], 'R').poly([(0, 0), (1, 1), (0, 1)], 'K')
        .disc(0.68, 0.3, 0.1, 'Y').star(0.2, 0.55, 0.05, 'W').star(0.3, 0.68, 0.05, 'W').star(0.15, 0.8, 0.05, 'W')
        .star(0.26, 0.9, 0.04, 'W'),
    'PRY': lambda f: f.h('RWB').ring(0.5, 0.5, 0.12, 'Y', 0.04),
    'PER': lambda f: f.v('RWR'),
    'PHL': lambda f: f.h('BR').tri('W', 0.45).disc(0.15, 0.5, 0.1, 'Y').star(0.05, 0.1, 0.05, 'Y')
        .star(0.05, 0.9, 0.05, 'Y').star(0.36, 0.5, 0.05, 'Y'),
    'POL': lambda f: f.h('WR'),
    'PRT': lambda f: f.v('GR', [2, 3]).disc(0.4, 0.5, 0.2, 'Y').disc(0.4, 0.5, 0.13, 'R'),
    'PRI': lambda f: f.stripes(5, 'R', 'W').tri('L', 0.45).star(0.15, 0.5, 0.13, 'W'),
    'QAT': lambda f: f.fill('M').poly([(0, 0), (0.3, 0)] + [(0.3 + 0.08 * (i % 2 == 0), (i + 1) / 18) for i in range(17)]
                                      + [(0.3, 1), (0, 1)], 'W'),
    'ROU': lambda f: f.v('NYR'),
    'RUS': lambda f: f.h('WBR'),
    'RWA': lambda f: f.h('LYG', [2, 1, 1]).star(0.85, 0.22, 0.12, 'Y', points=24, inner=0.7),
    'KNA': lambda f: f.poly([(0, 0), (1, 0), (0, 1)], 'G').poly([(1, 0), (1, 1), (0, 1)], 'R').band('Y', 0.42)
        .band('K', 0.3).star(0.38, 0.62, 0.07, 'W').star(0.62, 0.38, 0.07, 'W'),
    'LCA': lambda f: f.fill('L').poly([(0.5, 0.1), (0.72, 0.9), (0.28, 0.9)], 'W').poly([(0.5, 0.2), (0.67, 0.9), (0.33, 0.9)], 'K')
        .poly([(0.5, 0.5), (0.72, 0.9), (0.28, 0.9)], 'Y'),
    'VCT': lambda f: f.v('BYG', [1, 2, 1]).poly([(0.42, 0.4), (0.46, 0.5), (0.42, 0.6), (0.38, 0.5)], 'G')
        .poly([(0.58, 0.4), (0.62, 0.5), (0.58, 0.6), (0.54, 0.5)], 'G').poly([(0.5, 0.58), (0.54, 0.68), (0.5, 0.78), (0.46, 0.68)], 'G'),
    'WSM': lambda f: f.fill('R').rect(0, 0, 0.5, 0.5, 'N').star(0.25, 0.12, 0.06, 'W').star(0.17, 0.25, 0.06, 'W')
        .star(0.33, 0.23, 0.06, 'W').star(0.25, 0.4, 0.07, 'W'),
    'SMR': lambda f: f.h('WL').disc(0.5, 0.5, 0.1, 'Y'),
    'STP': lambda f: f.h('GYG', [2, 3, 2]).tri('R', 0.3).star(0.5, 0.5, 0.1, 'K').star(0.75, 0.5, 0.1, 'K'),
    'SAU': lambda f: f.fill('G').rect(0.25, 0.3, 0.75, 0.4, 'W').rect(0.3, 0.62, 0.72, 0.66, 'W'),
    'SEN': lambda f: f.v('GYR').star(0.5, 0.5, 0.13, 'G'),
    'SRB': lambda f: f.h('RNW').ellipse(0.33, 0.45, 0.1, 0.16, 'R').ellipse(0.33, 0.45, 0.06, 0.1, 'W'),
    'SYC': lambda f: f.poly([(0, 1), (0, 0), (0.33, 0)], 'B').poly([(0, 1), (0.33, 0), (0.67, 0)], 'Y')
        .poly([(0, 1), (0.67, 0), (1, 0), (1, 0.33)], 'R').poly([(0, 1), (1, 0.33), (1, 0.67)], 'W')
        .poly([(0, 1), (1, 0.67), (1, 1)], 'G'),
    'SLE': lambda f: f.h('GWL'),
    'SGP': lambda f: f.h('RW').crescent(0.17, 0.25, 0.17, 'W', 'R').star(0.27, 0.15, 0.04, 'W').star(0.33, 0.25, 0.04, 'W')
        .star(0.25, 0.32, 0.04, 'W').star(0.31, 0.36, 0.04, 'W').star(0.21, 0.22, 0.04, 'W'),
    'SVK': lambda f: f.h('WBR').ellipse(0.33, 0.5, 0.15, 0.2, 'W').ellipse(0.33, 0.5, 0.12, 0.17, 'R')
        .rect(0.32, 0.38, 0.34, 0.58, 'W').rect(0.29, 0.44, 0.37, 0.46, 'W'),
    'SVN': lambda f: f.h('WBR').ellipse(0.28, 0.38, 0.1, 0.13, 'B').poly([(0.24, 0.42), (0.28, 0.32), (0.32, 0.42)], 'W'),
    'SLB': lambda f: f.poly([(0, 0), (1, 0), (0, 1)], 'B').poly([(1, 0), (1, 1), (0, 1)], 'G').band('Y', 0.1)
        .star(0.12, 0.15, 0.05, 'W').star(0.28, 0.15, 0.05, 'W').star(0.2, 0.3, 0.05, 'W')
        .star(0.12, 0.45, 0.05, 'W').star(0.28, 0.45, 0.05, 'W'),
    'SOM': lambda f: f.fill('L').star(0.5, 0.5, 0.28, 'W'),
    'ZAF': lambda f: f.h('RB').poly([(0, 0), (0.3, 0), (0.55, 0.38), (1, 0.38), (1, 0.62), (0.55, 0.62), (0.3, 1), (0, 1)], 'W')
        .poly([(0, 0.05), (0.22, 0.05), (0.5, 0.44), (1, 0.44), (1, 0.56), (0.5, 0.56), (0.22, 0.95), (0, 0.95)], 'G')
        .poly([(0, 0.17), (0.34, 0.5), (0, 0.83)], 'Y').poly([(0, 0.24), (0.27, 0.5), (0, 0.76)], 'K'),
    'KOR': lambda f: f.fill('W').disc(0.5, 0.5, 0.24, 'B').ellipse(0.5, 0.4, 0.24, 0.11, 'R')
        .rect(0.15, 0.18, 0.24, 0.22, 'K').rect(0.76, 0.78, 0.85, 0.82, 'K').rect(0.76, 0.18, 0.85, 0.22, 'K')
        .rect(0.15, 0.78, 0.24, 0.82, 'K'),
    'SSD': lambda f: f.h('KWRWG', [3, 1, 3, 1, 3]).tri('B', 0.4).star(0.13, 0.5, 0.12, 'Y'),
    'ESP': lambda f: f.h('RYR', [1, 2, 1]).rect(0.24, 0.36, 0.34, 0.62, 'R'),
    'LKA': lambda f: f.fill('Y').rect(0.05, 0.07, 0.17, 0.93, 'G').rect(0.17, 0.07, 0.29, 0.93, 'O')
        .rect(0.33, 0.07, 0.95, 0.93, 'M').ellipse(0.64, 0.5, 0.18, 0.22, 'Y'),
    'SDN': lambda f: f.h('RWK').tri('G', 0.35),
    'SUR': lambda f: f.h('GWRWG', [2, 1, 4, 1, 2]).star(0.5, 0.5, 0.15, 'Y'),
    'SWE': lambda f: f.nordic('B', 'Y'),
    'CHE': lambda f: f.fill('R').rect(0.44, 0.2, 0.56, 0.8, 'W').rect(0.32, 0.41, 0.68, 0.59, 'W'),
    'SYR': lambda f: f.h('RWK').star(0.38, 0.5, 0.1, 'G').star(0.62, 0.5, 0.1, 'G'),
    'TWN': lambda f: f.fill('R').rect(0, 0, 0.5, 0.5, 'N').star(0.25, 0.25, 0.18, 'W', points=12, inner=0.6)
        .disc(0.25, 0.25, 0.08, 'N').disc(0.25, 0.25, 0.065, 'W'),
    'TJK': lambda f: f.h('RWG', [2, 3, 2]).poly([(0.44, 0.56), (0.46, 0.44), (0.5, 0.52), (0.54, 0.44), (0.56, 0.56)], 'Y'),
    'TZA': lambda f: f.poly([(0, 0), (1, 0), (0, 1)], 'G').poly([(1, 0), (1, 1), (0, 1)], 'L').band('Y', 0.42).band('K', 0.3),
    'THA': lambda f: f.h('RWNWR', [1, 1, 2, 1, 1]),
    'TLS': lambda f: f.fill('R').tri('Y', 0.5).tri('K', 0.33).star(0.11, 0.5, 0.1, 'W'),
    'TGO': lambda f: f.stripes(5, 'G', 'Y').rect(0, 0, 0.4, 0.6, 'R').star(0.2, 0.3, 0.16, 'W'),
    'TON': lambda f: f.fill('R').rect(0, 0, 0.42, 0.5, 'W').rect(0.17, 0.08, 0.25, 0.42, 'R').rect(0.09, 0.2, 0.33, 0.3, 'R'),
    'TTO': lambda f: f.fill('R').band('W', 0.42, rising=False).band('K', 0.3, rising=False),
    'TUN': lambda f: f.fill('R').disc(0.5, 0.5, 0.26, 'W').crescent(0.5, 0.5, 0.19, 'R', 'W').star(0.54, 0.5, 0.08, 'R'),
    'TUR': lambda f: f.fill('R').crescent(0.38, 0.5, 0.25, 'W', 'R').star(0.55, 0.5, 0.09, 'W'),
    'TKM': lambda f: f.fill('G').rect(0.12, 0, 0.28, 1, 'M').rect(0.16, 0.1, 0.24, 0.9, 'Y')
        .crescent(0.42, 0.22, 0.13, 'W', 'G').star(0.5, 0.2, 0.04, 'W'),
    'TUV': lambda f: f.fill('L').union(0, 0, 0.5, 0.5).star(0.7, 0.3, 0.05, 'Y').star(0.85, 0.2, 0.05, 'Y')
        .star(0.6, 0.6, 0.05, 'Y').star(0.78, 0.55, 0.05, 'Y').star(0.9, 0.7, 0.05, 'Y').star(0.7, 0.85, 0.05, 'Y'),
    'UGA': lambda f: f.h('KYRKYR').disc(0.5, 0.5, 0.2, 'W').ellipse(0.5, 0.5, 0.06, 0.12, 'K'),
    'UKR': lambda f: f.h('BY'),
    'ARE': lambda f: f.h('GWK').rect(0, 0, 0.25, 1, 'R'),
    'GBR': lambda f: f.union(),
    'USA': lambda f: f.stripes(13, 'R', 'W').rect(0, 0, 0.4, 7 / 13, 'N')
        .star(0.07, 0.1, 0.05, 'W').star(0.2, 0.1, 0.05, 'W').star(0.33, 0.1, 0.05, 'W')
        .star(0.13, 0.27, 0.05, 'W').star(0.27, 0.27, 0.05, 'W')
        .star(0.07, 0.43, 0.05, 'W').star(0.2, 0.43, 0.05, 'W').star(0.33, 0.43, 0.05, 'W'),
    'URY': lambda f: f.stripes(9, 'W', 'B').rect(0, 0, 0.37, 5 / 9, 'W').star(0.185, 0.28, 0.2, 'Y', points=16, inner=0.6),
    'UZB': lambda f: f.h('LRWRG', [3, 0.3, 3, 0.3, 3]).crescent(0.14, 0.17, 0.11, 'W', 'L').star(0.26, 0.17, 0.03, 'W')
        .star(0.33, 0.12, 0.03, 'W').star(0.33, 0.22, 0.03, 'W'),
    'VUT': lambda f: f.h('RG').rect(0, 0.44, 1, 0.56, 'K').rect(0, 0.47, 1, 0.53, 'Y').tri('Y', 0.45).tri('K', 0.4),
    'VAT': lambda f: f.v('YW').disc(0.75, 0.5, 0.12, 'Y'),
    'VEN': lambda f: f.h('YBR').stars_arc(0.5, 0.62, 0.22, 8, 0.04, 'W', 200, 340),
    'VNM': lambda f: f.fill('R').star(0.5, 0.5, 0.3, 'Y'),
    'YEM': lambda f: f.h('RWK'),
    'ZMB': lambda f: f.fill('G').v('RKO', x0=0.7, y0=0.4).ellipse(0.83, 0.22, 0.12, 0.06, 'O'),
    'ZWE': lambda f: f.h('GYRKRYG').poly([(0, 0), (0.45, 0.5), (0, 1)], 'K').poly([(0, 0.03), (0.42, 0.5), (0, 0.97)], 'W')
        .star(0.14, 0.5, 0.12, 'R'),
}


def generic(f):
    """The flag for entries that are no country: a chequered flag."""
    return f.checker(6, 4, 'K', 'W')
