"""What the program expects of the skin: the gadgets it looks up by name
path, the picture buttons and canvases it adds to panels in code, and the
screens it switches to. Shared by the checker and the preview."""

# Panel -> (child name, kind) pairs the program looks up. A panel listed with
# no children is looked up itself.
LOOKUPS = {
    "pan_settings": [("btn_ok", "button"), ("cmb_language", "combobox"), ("cmb_screen", "combobox"),
                     ("cmb_res", "combobox"), ("lbl_joypad", "label")],
    "pan_exitgame": [],
    "pan_title": [("lbl_version", "label")],
    "pan_start": [("btn_newgame", "button"), ("btn_loadgame", "button"), ("btn_quickrace", "button"),
                  ("btn_editor", "button")],
    "pan_loadgame": [("tbl_load", "table"), ("btn_loadgame", "button"), ("btn_delgame", "button")],
    "pan_quickrace": [("tbl_load", "table"), ("cmb_driver", "combobox"), ("btn_options", "button"),
                      ("btn_race", "button")],
    "pan_racepaused": [("btn_quit", "button"), ("btn_options", "button"), ("btn_replay", "button"),
                       ("btn_continue", "button")],
    "pan_raceinfo": [("lbl_title", "label"), ("tbl_info", "table"), ("btn_replay", "button"),
                     ("btn_continue", "button")],
    "pan_newplayer": [("txt_name", "textfield"), ("cmb_nationality", "combobox"),
                      ("cmb_dobday", "combobox"), ("cmb_dobmonth", "combobox"), ("cmb_team", "combobox"),
                      ("cmb_driver", "combobox"), ("txt_birthplace", "textfield"),
                      ("txt_savename", "textfield")],
    "pan_newplayer_nav": [],
    "pan_header": [("prg_title", "progressbar")],
    "pan_navbar": [],
    "pan_date": [("lbl_week", "label"), ("lbl_day", "label")],
    "pan_driverchampionship": [("tbl_championship_drivers", "table"), ("tbl_championship_teams", "table")],
    "pan_results": [("lbl_title", "label"), ("tbl_results", "table")],
    "pan_driverprofile1": [("lbl_name2", "label"), ("lbl_dob2", "label"), ("lbl_pob2", "label"),
                           ("tbl_profile", "table")],
    "pan_driverprofile2": [("lbl_name2", "label"), ("lbl_dob2", "label"), ("lbl_pob2", "label"),
                           ("tbl_profile", "table")],
    "pan_teamprofile": [("lbl_name", "label"), ("lbl_principal2", "label"), ("lbl_driver1A", "label"),
                        ("lbl_driver2A", "label"), ("lbl_driver1B", "label"), ("lbl_driver2B", "label"),
                        ("lbl_champs", "label"), ("tbl_profile", "table")],
    "pan_financesbalance": [("tbl_balance", "table")],
    "pan_financescars": [("tbl_shopitems", "table"), ("btn_carbuy", "button"), ("btn_cardrive", "button")],
    "pan_financesproperty": [("tbl_shopitems", "table"), ("btn_propertybuy", "button")],
    "pan_editorcontrols": [(name, "button") for name in ("btn_base", "btn_track", "btn_objects", "btn_checkp",
                                                         "btn_racing", "btn_pit", "btn_walls")],
    "pan_editorloadtrack": [("tbl_load", "table"), ("btn_loadtrack", "button"),
                            ("btn_deletetrack", "button")],
    "pan_editorsavetrack": [("txt_name", "textfield"), ("btn_savetrack", "button")],
    "pan_editorcontinue": [("btn_continue", "button")],
    "pan_editorexit": [("btn_exit", "button")],
    "pan_editorhelp": [("btn_help", "button")],
    "pan_editortrackmap": [("txt_name", "textfield"), ("chk_map", "checkbox")],
    "pan_trackprofile": [("lbl_name", "label"), ("lbl_nation", "label"), ("lbl_length", "label"),
                         ("lbl_fastestlap", "label"), ("lbl_lapholder", "label")],
    "pan_leaderboard": [("tbl_leaderboard", "table"), ("btn_refresh", "button")],
    "pan_leaderboardcontrols": [("lbl_trackname", "label"), ("lbl_personalbest", "label"),
                                ("btn_upload", "button")],
    "pan_history": [("lbl_history", "label"), ("tbl_history", "table")],
    "pan_options_nav": [],
    "pan_options": [("sld_laps", "slider"), ("sld_view", "slider"), ("lbl_lap", "label"),
                    ("lbl_view", "label")]
    + [(name, "checkbox") for name in ("chk_radio", "chk_map", "chk_fuel", "chk_damage", "chk_tyres",
                                       "chk_fullscreen")]
    + [("sld_volumefx", "slider"), ("sld_volumemusic", "slider"), ("lbl_volumefx", "label"),
       ("lbl_volumemusic", "label")]
    + [(name, "button") for name in ("btn_easy", "btn_normal", "btn_hard", "btn_left", "btn_right",
                                     "btn_up", "btn_down", "btn_pause", "btn_info")],
    "pan_relationships": [],
    "pan_news": [("lbl_headline", "label"), ("tbl_results", "table")],
    "pan_news_nav": [],
    "pan_newcontract": [("lbl_contract", "label"), ("cmb_team", "combobox"), ("btn_accept", "button")],
    "pan_messageboxback": [],
    "pan_messageboxfore": [("lbl_Description", "label"), ("btn_yes", "button"), ("btn_no", "button"),
                           ("txt_field", "textfield")],
    "pan_helpfore": [("lbl_page", "label"), ("btn_prev", "button"), ("btn_ok", "button"),
                     ("btn_next", "button"), ("btn_onlinehelp", "button")],
    "pan_casinonav": [],
    "pan_blackjackcontrols": [("cmb_betamount", "combobox"), ("btn_hit", "button"), ("btn_hold", "button")],
    "pan_roulettecontrols": [("cmb_betamount", "combobox"), ("lbl_bettotal", "label"),
                             ("btn_spin", "button"), ("btn_clear", "button")],
    "pan_rouletteball": [("lbl_ball", "label")],
    "pan_slotmachinecontrols": [("cmb_betamount", "combobox"), ("btn_play", "button")],
    "pan_slotmachinenudges": [("btn_nudge1", "button"), ("btn_nudge2", "button"), ("btn_nudge3", "button")],
    "pan_slotmachinecount": [],
    "pan_slotmachinenudgecount": [("lbl_nudges", "label")],
}

# Columns the program fills in each table (a row keeps only as many cells as
# its table has columns).
TABLE_COLUMNS = {
    "pan_loadgame/tbl_load": 1, "pan_quickrace/tbl_load": 1, "pan_editorloadtrack/tbl_load": 1,
    "pan_results/tbl_results": 5, "pan_news/tbl_results": 4, "pan_raceinfo/tbl_info": 5,
    "pan_driverchampionship/tbl_championship_drivers": 5, "pan_driverchampionship/tbl_championship_teams": 3,
    "pan_history/tbl_history": 5, "pan_leaderboard/tbl_leaderboard": 4, "pan_teamprofile/tbl_profile": 3,
    "pan_driverprofile1/tbl_profile": 3, "pan_driverprofile2/tbl_profile": 3,
    "pan_financesbalance/tbl_balance": 2, "pan_financescars/tbl_shopitems": 4,
    "pan_financesproperty/tbl_shopitems": 4,
}

# Gadgets the program adds in code: (name, picture or None for a canvas,
# parent, x, y, w, h). x and y may depend on the parent's width W and height H.
CREATED = [
    ("btn_ExitGame", "QuitSmall.png", "pan_exitgame", "7", "7", 16, 16),
    ("btn_NPCancel", "Cancel.png", "pan_newplayer_nav", "W-116", "9", 32, 32),
    ("btn_NPProceed", "Play.png", "pan_newplayer_nav", "W-74", "9", 64, 32),
    ("btn_HeaderQuit", "Quit.png", "pan_header", "W-42", "9", 32, 32),
    ("btn_HeaderOptions", "Options.png", "pan_header", "W-84", "9", 32, 32),
    ("btn_HeaderHelp", "Help.png", "pan_header", "W-126", "9", 32, 32),
    ("btn_Home", "Home.png", "pan_navbar", "10", "9", 32, 32),
    ("btn_Leaderboards", "Tracks.png", "pan_navbar", "52", "9", 32, 32),
    ("btn_Team", "Team.png", "pan_navbar", "94", "9", 32, 32),
    ("btn_Finances", "Finances.png", "pan_navbar", "136", "9", 32, 32),
    ("btn_Casino", "Casino.png", "pan_navbar", "178", "9", 32, 32),
    ("btn_Play", "Play.png", "pan_navbar", "W-74", "9", 64, 32),
    ("btn_Practice", "Practice.png", "pan_navbar", "W-116", "9", 32, 32),
    ("btn_TeamProfile_Back", "SkipLeft.png", "pan_teamprofile", "W-126", "9", 32, 32),
    ("btn_TeamProfile_Fwd", "SkipRight.png", "pan_teamprofile", "W-84", "9", 32, 32),
    ("btn_EditTeam", "Edit.png", "pan_teamprofile", "W-42", "9", 32, 32),
    ("btn_EditP", "EditSmall.png", "pan_teamprofile", "300", "56", 16, 16),
    ("btn_EditD1", "EditSmall.png", "pan_driverprofile1", "W-26", "9", 16, 16),
    ("btn_EditD2", "EditSmall.png", "pan_driverprofile2", "W-26", "9", 16, 16),
    ("btn_Track_Back", "SkipLeftSmall.png", "pan_trackprofile", "W-46", "8", 16, 16),
    ("btn_Track_Fwd", "SkipRightSmall.png", "pan_trackprofile", "W-24", "8", 16, 16),
    ("btn_History_Back", "SkipLeftSmall.png", "pan_history", "W-46", "8", 16, 16),
    ("btn_History_Fwd", "SkipRightSmall.png", "pan_history", "W-24", "8", 16, 16),
    ("btn_OpCancel", "Cancel.png", "pan_options_nav", "W-116", "9", 32, 32),
    ("btn_OpProceed", "Play.png", "pan_options_nav", "W-74", "9", 64, 32),
    ("btn_Relations_PitCrewCasino", "CasinoSmall.png", "pan_relationships", "W-26", "102", 16, 16),
    ("btn_Relations_FriendsCasino", "CasinoSmall.png", "pan_relationships", "W-26", "212", 16, 16),
    ("btn_NewsProceed", "Play.png", "pan_news_nav", "W-74", "9", 64, 32),
    ("btn_CasinoHome", "Home.png", "pan_casinonav", "10", "9", 32, 32),
    ("btn_BlackJack", "BlackJack.png", "pan_casinonav", "52", "9", 32, 32),
    ("btn_Roulette", "Roulette.png", "pan_casinonav", "94", "9", 32, 32),
    ("btn_Slots", "Slots.png", "pan_casinonav", "136", "9", 32, 32),
    ("can_NewPlayer_TeamImg", None, "pan_newplayer", "20", "220", 160, 80),
    ("can_NewPlayer_TeamRating1", None, "pan_newplayer", "290", "230", 100, 16),
    ("can_NewPlayer_TeamRating2", None, "pan_newplayer", "290", "250", 100, 16),
    ("can_NewPlayer_TeamRating3", None, "pan_newplayer", "290", "270", 100, 16),
    ("can_DriverNat1", None, "pan_driverprofile1", "10", "45", 62, 42),
    ("can_DriverNat2", None, "pan_driverprofile2", "10", "45", 62, 42),
    ("can_TeamProfileImg", None, "pan_teamprofile", "10", "10", 280, 160),
    ("can_TeamProfileNat", None, "pan_teamprofile", "300", "10", 62, 42),
    ("can_TeamProfile_TeamRating1", None, "pan_teamprofile", "22", "86", 100, 16),
    ("can_TeamProfile_TeamRating2", None, "pan_teamprofile", "22", "116", 100, 16),
    ("can_TeamProfile_TeamRating3", None, "pan_teamprofile", "22", "146", 100, 16),
    ("can_Finances_CarImg", None, "pan_financescars", "49", "30", 152, 102),
    ("can_Finances_PropertyImg", None, "pan_financesproperty", "49", "30", 152, 102),
    ("can_TrackProfile_Nat", None, "pan_trackprofile", "10", "10", 62, 42),
    ("can_TrackProfile_Track", None, "pan_trackprofile", "10", "62", 152, 107),
    ("can_Relations_Boss", None, "pan_relationships", "20", "45", 50, 50),
    ("can_Relations_PitCrew", None, "pan_relationships", "20", "100", 50, 50),
    ("can_Relations_Fans", None, "pan_relationships", "20", "155", 50, 50),
    ("can_Relations_Friends", None, "pan_relationships", "20", "210", 50, 50),
    ("can_Relations_BossStars", None, "pan_relationships", "85", "67", 280, 26),
    ("can_Relations_PitCrewStars", None, "pan_relationships", "85", "122", 280, 26),
    ("can_Relations_FansStars", None, "pan_relationships", "85", "177", 280, 26),
    ("can_Relations_FriendsStars", None, "pan_relationships", "85", "232", 280, 26),
    ("can_NewContract_TeamImg", None, "pan_newcontract", "20", "150", 160, 80),
    ("can_NewContract_TeamRating1", None, "pan_newcontract", "290", "160", 80, 16),
    ("can_NewContract_TeamRating2", None, "pan_newcontract", "290", "180", 100, 16),
    ("can_NewContract_TeamRating3", None, "pan_newcontract", "290", "200", 120, 16),
    ("can_Help", None, "pan_helpfore", "10", "10", "W-20", "H-60"),
]



def _resolve(expr, width, height):
    """A position or size of the table above: a number, or W or H minus one."""
    expr = str(expr).replace(" ", "")
    for letter, value in (("W", width), ("H", height)):
        if expr.startswith(letter):
            return value - int(expr[2:]) if expr[1:2] == "-" else value
    return int(expr)


def created_rect(row, width, height):
    """(x, y, w, h) of a CREATED row inside a parent of the given size."""
    return tuple(_resolve(v, width, height) for v in row[3:7])


# Screens the program switches to by name. The launcher's is drawn in a
# 600 by 400 window, the others at 800 by 600.
SCREENS = ["screen_settings", "screen_start", "screen_newplayer", "screen_home", "screen_team",
           "screen_finances", "screen_leaderboards", "screen_options", "screen_news", "screen_newcontract",
           "screen_racepaused", "screen_raceinfo", "screen_editor", "screen_casino", "screen_blackjack",
           "screen_roulette", "screen_slots"]
LAUNCHER_SCREEN = "screen_settings"
LAUNCHER_PANELS = {"pan_settings"}
REQUIRED_SCREEN_PANELS = {"screen_settings": ["pan_settings"]}

# Panels opened as pop-ups over any screen rather than listed by one.
POPUPS = {"pan_messageboxback", "pan_messageboxfore", "pan_helpfore"}

# Button pictures the program loads by file name besides those above.
EXTRA_BUTTON_PICTURES = ["LogoKVTA_Small.png", "Play_Qualify.png", "Play_Race.png"]

# Skin pictures the toolkit cuts, with the sizes its cut relies on (None: any).
TOOLKIT_PICTURES = {
    "panel.png": (15, 15), "button.png": (15, 15), "textfield.png": (15, 15), "combobox.png": (15, 15),
    "menu.png": (15, 15), "progress.png": (15, 15), "checkbox.png": (30, 15), "vscrollbar.png": (15, 7),
    "hscrollbar.png": (7, 15), "scrollup.png": (15, 15), "scrolldown.png": (15, 15),
    "scrollleft.png": (15, 15), "scrollright.png": (15, 15), "scrollback.png": None, "search.png": None,
    "combobox arrow.png": None, "cursors/normal.png": None, "cursors/mouseover.png": None,
    "cursors/mousedown.png": None, "cursors/caret.png": None,
}

SOUNDS = ["Click.ogg", "Open.ogg", "CasinoAmbience.ogg", "BlackJackSweep.ogg", "RouletteSpin.ogg",
          "RouletteHit.ogg", "RouletteLand.ogg", "SlotsArm.ogg", "SlotsStop.ogg", "Cash.ogg"]

# Fonts the program registers itself before it reads the font list.
PROGRAM_FONTS = ["Default", "Small", "Medium", "Large"]
