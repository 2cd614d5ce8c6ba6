/*
 * Describes the game's interface as three macro lists, one row per gadget, that are expanded more
 * than once with different row macros. Here the rows become pointer members of GadgetHandles; in
 * BindGadgets the same rows become the statements that fill those members. Adding a row therefore
 * both declares a handle and binds it. The lists depend on one another: buttons and canvases name
 * their parent by a handle from the look-up list, so that list has to be bound first. Code
 * elsewhere reaches the result through Gadgets() and has to expect null handles.
 */
#pragma once
// Every gadget of the game's interface that the code fills, reads or reacts
// to, looked up once by name path after the interface is loaded. A handle
// is named after its path with "/" as "_"; a path the skin lacks, or a
// gadget of another kind, leaves it empty.
#include "toolkit/button.hpp"
#include "toolkit/canvas.hpp"
#include "toolkit/check_box.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/label.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/table.hpp"
#include "toolkit/text_field.hpp"

namespace core {

// X(kind, handle, path), in the order of the look-ups.
#define KORVANTA_LOOKED_UP_GADGETS(X)                                                                   \
    X(zim_TPanel, pan_exitgame, "pan_exitgame")                                                         \
    X(zim_TLabel, pan_title_lbl_version, "pan_title/lbl_version")                                       \
    X(zim_TButton, pan_start_btn_newgame, "pan_start/btn_newgame")                                      \
    X(zim_TButton, pan_start_btn_loadgame, "pan_start/btn_loadgame")                                    \
    X(zim_TButton, pan_start_btn_quickrace, "pan_start/btn_quickrace")                                  \
    X(zim_TButton, pan_start_btn_editor, "pan_start/btn_editor")                                        \
    X(zim_TPanel, pan_loadgame, "pan_loadgame")                                                         \
    X(zim_TTable, pan_loadgame_tbl_load, "pan_loadgame/tbl_load")                                       \
    X(zim_TButton, pan_loadgame_btn_loadgame, "pan_loadgame/btn_loadgame")                              \
    X(zim_TButton, pan_loadgame_btn_delgame, "pan_loadgame/btn_delgame")                                \
    X(zim_TPanel, pan_quickrace, "pan_quickrace")                                                       \
    X(zim_TTable, pan_quickrace_tbl_load, "pan_quickrace/tbl_load")                                     \
    X(zim_TComboBox, pan_quickrace_cmb_driver, "pan_quickrace/cmb_driver")                              \
    X(zim_TButton, pan_quickrace_btn_options, "pan_quickrace/btn_options")                              \
    X(zim_TButton, pan_quickrace_btn_race, "pan_quickrace/btn_race")                                    \
    X(zim_TButton, pan_racepaused_btn_quit, "pan_racepaused/btn_quit")                                  \
    X(zim_TButton, pan_racepaused_btn_options, "pan_racepaused/btn_options")                            \
    X(zim_TButton, pan_racepaused_btn_replay, "pan_racepaused/btn_replay")                              \
    X(zim_TButton, pan_racepaused_btn_continue, "pan_racepaused/btn_continue")                          \
    X(zim_TLabel, pan_raceinfo_lbl_title, "pan_raceinfo/lbl_title")                                     \
    X(zim_TTable, pan_raceinfo_tbl_info, "pan_raceinfo/tbl_info")                                       \
    X(zim_TButton, pan_raceinfo_btn_replay, "pan_raceinfo/btn_replay")                                  \
    X(zim_TButton, pan_raceinfo_btn_continue, "pan_raceinfo/btn_continue")                              \
    X(zim_TPanel, pan_newplayer, "pan_newplayer")                                                       \
    X(zim_TTextField, pan_newplayer_txt_name, "pan_newplayer/txt_name")                                 \
    X(zim_TComboBox, pan_newplayer_cmb_nationality, "pan_newplayer/cmb_nationality")                    \
    X(zim_TComboBox, pan_newplayer_cmb_dobday, "pan_newplayer/cmb_dobday")                              \
    X(zim_TComboBox, pan_newplayer_cmb_dobmonth, "pan_newplayer/cmb_dobmonth")                          \
    X(zim_TComboBox, pan_newplayer_cmb_team, "pan_newplayer/cmb_team")                                  \
    X(zim_TComboBox, pan_newplayer_cmb_driver, "pan_newplayer/cmb_driver")                              \
    X(zim_TTextField, pan_newplayer_txt_birthplace, "pan_newplayer/txt_birthplace")                     \
    X(zim_TTextField, pan_newplayer_txt_savename, "pan_newplayer/txt_savename")                         \
    X(zim_TPanel, pan_newplayer_nav, "pan_newplayer_nav")                                               \
    X(zim_TPanel, pan_header, "pan_header")                                                             \
    X(zim_TProgressBar, pan_header_prg_title, "pan_header/prg_title")                                   \
    X(zim_TPanel, pan_navbar, "pan_navbar")                                                             \
    X(zim_TPanel, pan_date, "pan_date")                                                                 \
    X(zim_TLabel, pan_date_lbl_week, "pan_date/lbl_week")                                               \
    X(zim_TLabel, pan_date_lbl_day, "pan_date/lbl_day")                                                 \
    X(zim_TTable, pan_driverchampionship_tbl_championship_drivers,                                      \
      "pan_driverchampionship/tbl_championship_drivers")                                                \
    X(zim_TTable, pan_driverchampionship_tbl_championship_teams,                                        \
      "pan_driverchampionship/tbl_championship_teams")                                                  \
    X(zim_TPanel, pan_results, "pan_results")                                                           \
    X(zim_TLabel, pan_results_lbl_title, "pan_results/lbl_title")                                       \
    X(zim_TTable, pan_results_tbl_results, "pan_results/tbl_results")                                   \
    X(zim_TPanel, pan_driverprofile1, "pan_driverprofile1")                                             \
    X(zim_TLabel, pan_driverprofile1_lbl_name2, "pan_driverprofile1/lbl_name2")                         \
    X(zim_TLabel, pan_driverprofile1_lbl_dob2, "pan_driverprofile1/lbl_dob2")                           \
    X(zim_TLabel, pan_driverprofile1_lbl_pob2, "pan_driverprofile1/lbl_pob2")                           \
    X(zim_TTable, pan_driverprofile1_tbl_profile, "pan_driverprofile1/tbl_profile")                     \
    X(zim_TPanel, pan_driverprofile2, "pan_driverprofile2")                                             \
    X(zim_TLabel, pan_driverprofile2_lbl_name2, "pan_driverprofile2/lbl_name2")                         \
    X(zim_TLabel, pan_driverprofile2_lbl_dob2, "pan_driverprofile2/lbl_dob2")                           \
    X(zim_TLabel, pan_driverprofile2_lbl_pob2, "pan_driverprofile2/lbl_pob2")                           \
    X(zim_TTable, pan_driverprofile2_tbl_profile, "pan_driverprofile2/tbl_profile")                     \
    X(zim_TPanel, pan_teamprofile, "pan_teamprofile")                                                   \
    X(zim_TLabel, pan_teamprofile_lbl_name, "pan_teamprofile/lbl_name")                                 \
    X(zim_TLabel, pan_teamprofile_lbl_principal2, "pan_teamprofile/lbl_principal2")                     \
    X(zim_TLabel, pan_teamprofile_lbl_driver1A, "pan_teamprofile/lbl_driver1A")                         \
    X(zim_TLabel, pan_teamprofile_lbl_driver2A, "pan_teamprofile/lbl_driver2A")                         \
    X(zim_TLabel, pan_teamprofile_lbl_driver1B, "pan_teamprofile/lbl_driver1B")                         \
    X(zim_TLabel, pan_teamprofile_lbl_driver2B, "pan_teamprofile/lbl_driver2B")                         \
    X(zim_TLabel, pan_teamprofile_lbl_champs, "pan_teamprofile/lbl_champs")                             \
    X(zim_TTable, pan_teamprofile_tbl_profile, "pan_teamprofile/tbl_profile")                           \
    X(zim_TTable, pan_financesbalance_tbl_balance, "pan_financesbalance/tbl_balance")                   \
    X(zim_TPanel, pan_financescars, "pan_financescars")                                                 \
    X(zim_TTable, pan_financescars_tbl_shopitems, "pan_financescars/tbl_shopitems")                     \
    X(zim_TButton, pan_financescars_btn_carbuy, "pan_financescars/btn_carbuy")                          \
    X(zim_TButton, pan_financescars_btn_cardrive, "pan_financescars/btn_cardrive")                      \
    X(zim_TPanel, pan_financesproperty, "pan_financesproperty")                                         \
    X(zim_TTable, pan_financesproperty_tbl_shopitems, "pan_financesproperty/tbl_shopitems")             \
    X(zim_TButton, pan_financesproperty_btn_propertybuy, "pan_financesproperty/btn_propertybuy")        \
    X(zim_TButton, pan_editorcontrols_btn_base, "pan_editorcontrols/btn_base")                          \
    X(zim_TButton, pan_editorcontrols_btn_track, "pan_editorcontrols/btn_track")                        \
    X(zim_TButton, pan_editorcontrols_btn_objects, "pan_editorcontrols/btn_objects")                    \
    X(zim_TButton, pan_editorcontrols_btn_checkp, "pan_editorcontrols/btn_checkp")                      \
    X(zim_TButton, pan_editorcontrols_btn_racing, "pan_editorcontrols/btn_racing")                      \
    X(zim_TButton, pan_editorcontrols_btn_pit, "pan_editorcontrols/btn_pit")                            \
    X(zim_TButton, pan_editorcontrols_btn_walls, "pan_editorcontrols/btn_walls")                        \
    X(zim_TTable, pan_editorloadtrack_tbl_load, "pan_editorloadtrack/tbl_load")                         \
    X(zim_TButton, pan_editorloadtrack_btn_loadtrack, "pan_editorloadtrack/btn_loadtrack")              \
    X(zim_TButton, pan_editorloadtrack_btn_deletetrack, "pan_editorloadtrack/btn_deletetrack")          \
    X(zim_TTextField, pan_editorsavetrack_txt_name, "pan_editorsavetrack/txt_name")                     \
    X(zim_TButton, pan_editorsavetrack_btn_savetrack, "pan_editorsavetrack/btn_savetrack")              \
    X(zim_TButton, pan_editorcontinue_btn_continue, "pan_editorcontinue/btn_continue")                  \
    X(zim_TButton, pan_editorexit_btn_exit, "pan_editorexit/btn_exit")                                  \
    X(zim_TButton, pan_editorhelp_btn_help, "pan_editorhelp/btn_help")                                  \
    X(zim_TTextField, pan_editortrackmap_txt_name, "pan_editortrackmap/txt_name")                       \
    X(zim_TCheckBox, pan_editortrackmap_chk_map, "pan_editortrackmap/chk_map")                          \
    X(zim_TPanel, pan_trackprofile, "pan_trackprofile")                                                 \
    X(zim_TLabel, pan_trackprofile_lbl_name, "pan_trackprofile/lbl_name")                               \
    X(zim_TLabel, pan_trackprofile_lbl_nation, "pan_trackprofile/lbl_nation")                           \
    X(zim_TLabel, pan_trackprofile_lbl_length, "pan_trackprofile/lbl_length")                           \
    X(zim_TLabel, pan_trackprofile_lbl_fastestlap, "pan_trackprofile/lbl_fastestlap")                   \
    X(zim_TLabel, pan_trackprofile_lbl_lapholder, "pan_trackprofile/lbl_lapholder")                     \
    X(zim_TTable, pan_leaderboard_tbl_leaderboard, "pan_leaderboard/tbl_leaderboard")                   \
    X(zim_TButton, pan_leaderboard_btn_refresh, "pan_leaderboard/btn_refresh")                          \
    X(zim_TLabel, pan_leaderboardcontrols_lbl_trackname, "pan_leaderboardcontrols/lbl_trackname")       \
    X(zim_TLabel, pan_leaderboardcontrols_lbl_personalbest, "pan_leaderboardcontrols/lbl_personalbest") \
    X(zim_TButton, pan_leaderboardcontrols_btn_upload, "pan_leaderboardcontrols/btn_upload")            \
    X(zim_TPanel, pan_history, "pan_history")                                                           \
    X(zim_TLabel, pan_history_lbl_history, "pan_history/lbl_history")                                   \
    X(zim_TTable, pan_history_tbl_history, "pan_history/tbl_history")                                   \
    X(zim_TPanel, pan_options_nav, "pan_options_nav")                                                   \
    X(zim_TSlider, pan_options_sld_laps, "pan_options/sld_laps")                                        \
    X(zim_TSlider, pan_options_sld_view, "pan_options/sld_view")                                        \
    X(zim_TLabel, pan_options_lbl_lap, "pan_options/lbl_lap")                                           \
    X(zim_TLabel, pan_options_lbl_view, "pan_options/lbl_view")                                         \
    X(zim_TCheckBox, pan_options_chk_radio, "pan_options/chk_radio")                                    \
    X(zim_TCheckBox, pan_options_chk_map, "pan_options/chk_map")                                        \
    X(zim_TCheckBox, pan_options_chk_fuel, "pan_options/chk_fuel")                                      \
    X(zim_TCheckBox, pan_options_chk_damage, "pan_options/chk_damage")                                  \
    X(zim_TCheckBox, pan_options_chk_tyres, "pan_options/chk_tyres")                                    \
    X(zim_TCheckBox, pan_options_chk_fullscreen, "pan_options/chk_fullscreen")                          \
    X(zim_TSlider, pan_options_sld_volumefx, "pan_options/sld_volumefx")                                \
    X(zim_TSlider, pan_options_sld_volumemusic, "pan_options/sld_volumemusic")                          \
    X(zim_TLabel, pan_options_lbl_volumefx, "pan_options/lbl_volumefx")                                 \
    X(zim_TLabel, pan_options_lbl_volumemusic, "pan_options/lbl_volumemusic")                           \
    X(zim_TButton, pan_options_btn_easy, "pan_options/btn_easy")                                        \
    X(zim_TButton, pan_options_btn_normal, "pan_options/btn_normal")                                    \
    X(zim_TButton, pan_options_btn_hard, "pan_options/btn_hard")                                        \
    X(zim_TButton, pan_options_btn_left, "pan_options/btn_left")                                        \
    X(zim_TButton, pan_options_btn_right, "pan_options/btn_right")                                      \
    X(zim_TButton, pan_options_btn_up, "pan_options/btn_up")                                            \
    X(zim_TButton, pan_options_btn_down, "pan_options/btn_down")                                        \
    X(zim_TButton, pan_options_btn_pause, "pan_options/btn_pause")                                      \
    X(zim_TButton, pan_options_btn_info, "pan_options/btn_info")                                        \
    X(zim_TPanel, pan_relationships, "pan_relationships")                                               \
    X(zim_TPanel, pan_news, "pan_news")                                                                 \
    X(zim_TLabel, pan_news_lbl_headline, "pan_news/lbl_headline")                                       \
    X(zim_TTable, pan_news_tbl_results, "pan_news/tbl_results")                                         \
    X(zim_TPanel, pan_news_nav, "pan_news_nav")                                                         \
    X(zim_TPanel, pan_newcontract, "pan_newcontract")                                                   \
    X(zim_TLabel, pan_newcontract_lbl_contract, "pan_newcontract/lbl_contract")                         \
    X(zim_TComboBox, pan_newcontract_cmb_team, "pan_newcontract/cmb_team")                              \
    X(zim_TButton, pan_newcontract_btn_accept, "pan_newcontract/btn_accept")                            \
    X(zim_TPanel, pan_messageboxback, "pan_messageboxback")                                             \
    X(zim_TPanel, pan_messageboxfore, "pan_messageboxfore")                                             \
    X(zim_TLabel, pan_messageboxfore_lbl_Description, "pan_messageboxfore/lbl_Description")             \
    X(zim_TButton, pan_messageboxfore_btn_yes, "pan_messageboxfore/btn_yes")                            \
    X(zim_TButton, pan_messageboxfore_btn_no, "pan_messageboxfore/btn_no")                              \
    X(zim_TTextField, pan_messageboxfore_txt_field, "pan_messageboxfore/txt_field")                     \
    X(zim_TPanel, pan_helpfore, "pan_helpfore")                                                         \
    X(zim_TLabel, pan_helpfore_lbl_page, "pan_helpfore/lbl_page")                                       \
    X(zim_TButton, pan_helpfore_btn_prev, "pan_helpfore/btn_prev")                                      \
    X(zim_TButton, pan_helpfore_btn_ok, "pan_helpfore/btn_ok")                                          \
    X(zim_TButton, pan_helpfore_btn_next, "pan_helpfore/btn_next")                                      \
    X(zim_TButton, pan_helpfore_btn_onlinehelp, "pan_helpfore/btn_onlinehelp")                          \
    X(zim_TPanel, pan_casinonav, "pan_casinonav")                                                       \
    X(zim_TComboBox, pan_blackjackcontrols_cmb_betamount, "pan_blackjackcontrols/cmb_betamount")        \
    X(zim_TButton, pan_blackjackcontrols_btn_hit, "pan_blackjackcontrols/btn_hit")                      \
    X(zim_TButton, pan_blackjackcontrols_btn_hold, "pan_blackjackcontrols/btn_hold")                    \
    X(zim_TComboBox, pan_roulettecontrols_cmb_betamount, "pan_roulettecontrols/cmb_betamount")          \
    X(zim_TLabel, pan_roulettecontrols_lbl_bettotal, "pan_roulettecontrols/lbl_bettotal")               \
    X(zim_TButton, pan_roulettecontrols_btn_spin, "pan_roulettecontrols/btn_spin")                      \
    X(zim_TButton, pan_roulettecontrols_btn_clear, "pan_roulettecontrols/btn_clear")                    \
    X(zim_TLabel, pan_rouletteball_lbl_ball, "pan_rouletteball/lbl_ball")                               \
    X(zim_TPanel, pan_slotmachinecontrols, "pan_slotmachinecontrols")                                   \
    X(zim_TComboBox, pan_slotmachinecontrols_cmb_betamount, "pan_slotmachinecontrols/cmb_betamount")    \
    X(zim_TButton, pan_slotmachinecontrols_btn_play, "pan_slotmachinecontrols/btn_play")                \
    X(zim_TPanel, pan_slotmachinenudges, "pan_slotmachinenudges")                                       \
    X(zim_TButton, pan_slotmachinenudges_btn_nudge1, "pan_slotmachinenudges/btn_nudge1")                \
    X(zim_TButton, pan_slotmachinenudges_btn_nudge2, "pan_slotmachinenudges/btn_nudge2")                \
    X(zim_TButton, pan_slotmachinenudges_btn_nudge3, "pan_slotmachinenudges/btn_nudge3")                \
    X(zim_TPanel, pan_slotmachinecount, "pan_slotmachinecount")                                         \
    X(zim_TLabel, pan_slotmachinenudgecount_lbl_nudges, "pan_slotmachinenudgecount/lbl_nudges")

// X(handle, gadget name, picture, parent handle, x from the parent's width
// W as (from_right ? W - x : x), y, width, height), in order of creation.
#define KORVANTA_IMAGE_BUTTONS(X)                                                                          \
    X(btn_ExitGame, "btn_ExitGame", "QuitSmall.png", pan_exitgame, false, 7, 7, 16, 16)                    \
    X(btn_NPCancel, "btn_NPCancel", "Cancel.png", pan_newplayer_nav, true, 116, 9, 32, 32)                 \
    X(btn_NPProceed, "btn_NPProceed", "Play.png", pan_newplayer_nav, true, 74, 9, 64, 32)                  \
    X(btn_HeaderQuit, "btn_HeaderQuit", "Quit.png", pan_header, true, 42, 9, 32, 32)                       \
    X(btn_HeaderOptions, "btn_HeaderOptions", "Options.png", pan_header, true, 84, 9, 32, 32)              \
    X(btn_HeaderHelp, "btn_HeaderHelp", "Help.png", pan_header, true, 126, 9, 32, 32)                      \
    X(btn_Home, "btn_Home", "Home.png", pan_navbar, false, 10, 9, 32, 32)                                  \
    X(btn_Leaderboards, "btn_Leaderboards", "Tracks.png", pan_navbar, false, 52, 9, 32, 32)                \
    X(btn_Team, "btn_Team", "Team.png", pan_navbar, false, 94, 9, 32, 32)                                  \
    X(btn_Finances, "btn_Finances", "Finances.png", pan_navbar, false, 136, 9, 32, 32)                     \
    X(btn_Casino, "btn_Casino", "Casino.png", pan_navbar, false, 178, 9, 32, 32)                           \
    X(btn_Play, "btn_Home", "Play.png", pan_navbar, true, 74, 9, 64, 32)                                   \
    X(btn_Practice, "btn_Practice", "Practice.png", pan_navbar, true, 116, 9, 32, 32)                      \
    X(btn_TeamProfile_Back, "btn_TeamProfile_Back", "SkipLeft.png", pan_teamprofile, true, 126, 9, 32, 32) \
    X(btn_TeamProfile_Fwd, "btn_TeamProfile_Fwd", "SkipRight.png", pan_teamprofile, true, 84, 9, 32, 32)   \
    X(btn_EditTeam, "btn_EditTeam", "Edit.png", pan_teamprofile, true, 42, 9, 32, 32)                      \
    X(btn_EditP, "btn_EditP", "EditSmall.png", pan_teamprofile, false, 300, 56, 16, 16)                    \
    X(btn_EditD1, "btn_EditD1", "EditSmall.png", pan_driverprofile1, true, 26, 9, 16, 16)                  \
    X(btn_EditD2, "btn_EditD2", "EditSmall.png", pan_driverprofile2, true, 26, 9, 16, 16)                  \
    X(btn_Track_Back, "btn_Track_Back", "SkipLeftSmall.png", pan_trackprofile, true, 46, 8, 16, 16)        \
    X(btn_Track_Fwd, "btn_Track_Fwd", "SkipRightSmall.png", pan_trackprofile, true, 24, 8, 16, 16)         \
    X(btn_History_Back, "btn_History_Back", "SkipLeftSmall.png", pan_history, true, 46, 8, 16, 16)         \
    X(btn_History_Fwd, "btn_History_Fwd", "SkipRightSmall.png", pan_history, true, 24, 8, 16, 16)          \
    X(btn_OpCancel, "btn_OpCancel", "Cancel.png", pan_options_nav, true, 116, 9, 32, 32)                   \
    X(btn_OpProceed, "btn_OpProceed", "Play.png", pan_options_nav, true, 74, 9, 64, 32)                    \
    X(btn_Relations_PitCrewCasino, "btn_Relations_PitCrewCasino", "CasinoSmall.png", pan_relationships,    \
      true, 26, 102, 16, 16)                                                                               \
    X(btn_Relations_FriendsCasino, "btn_Relations_FriendsCasino", "CasinoSmall.png", pan_relationships,    \
      true, 26, 212, 16, 16)                                                                               \
    X(btn_NewsProceed, "btn_NewsProceed", "Play.png", pan_news_nav, true, 74, 9, 64, 32)                   \
    X(btn_CasinoHome, "btn_CasinoHome", "Home.png", pan_casinonav, false, 10, 9, 32, 32)                   \
    X(btn_BlackJack, "btn_BlackJack", "BlackJack.png", pan_casinonav, false, 52, 9, 32, 32)                \
    X(btn_Roulette, "btn_Roulette", "Roulette.png", pan_casinonav, false, 94, 9, 32, 32)                   \
    X(btn_Slots, "btn_Slots", "Slots.png", pan_casinonav, false, 136, 9, 32, 32)

// X(handle, parent handle, x, y, width, height, grey background)
#define KORVANTA_CANVASES(X)                                                  \
    X(can_NewPlayer_TeamImg, pan_newplayer, 20, 220, 160, 80, true)           \
    X(can_NewPlayer_TeamRating1, pan_newplayer, 290, 230, 100, 16, false)     \
    X(can_NewPlayer_TeamRating2, pan_newplayer, 290, 250, 100, 16, false)     \
    X(can_NewPlayer_TeamRating3, pan_newplayer, 290, 270, 100, 16, false)     \
    X(can_DriverNat1, pan_driverprofile1, 10, 45, 62, 42, true)               \
    X(can_DriverNat2, pan_driverprofile2, 10, 45, 62, 42, true)               \
    X(can_TeamProfileImg, pan_teamprofile, 10, 10, 280, 160, true)            \
    X(can_TeamProfileNat, pan_teamprofile, 300, 10, 62, 42, true)             \
    X(can_TeamProfile_TeamRating1, pan_teamprofile, 22, 86, 100, 16, false)   \
    X(can_TeamProfile_TeamRating2, pan_teamprofile, 22, 116, 100, 16, false)  \
    X(can_TeamProfile_TeamRating3, pan_teamprofile, 22, 146, 100, 16, false)  \
    X(can_Finances_CarImg, pan_financescars, 49, 30, 152, 102, true)          \
    X(can_Finances_PropertyImg, pan_financesproperty, 49, 30, 152, 102, true) \
    X(can_TrackProfile_Nat, pan_trackprofile, 10, 10, 62, 42, true)           \
    X(can_TrackProfile_Track, pan_trackprofile, 10, 62, 152, 107, true)       \
    X(can_Relations_Boss, pan_relationships, 20, 45, 50, 50, false)           \
    X(can_Relations_PitCrew, pan_relationships, 20, 100, 50, 50, false)       \
    X(can_Relations_Fans, pan_relationships, 20, 155, 50, 50, false)          \
    X(can_Relations_Friends, pan_relationships, 20, 210, 50, 50, false)       \
    X(can_Relations_BossStars, pan_relationships, 85, 67, 280, 26, false)     \
    X(can_Relations_PitCrewStars, pan_relationships, 85, 122, 280, 26, false) \
    X(can_Relations_FansStars, pan_relationships, 85, 177, 280, 26, false)    \
    X(can_Relations_FriendsStars, pan_relationships, 85, 232, 280, 26, false) \
    X(can_NewContract_TeamImg, pan_newcontract, 20, 150, 160, 80, true)       \
    X(can_NewContract_TeamRating1, pan_newcontract, 290, 160, 80, 16, false)  \
    X(can_NewContract_TeamRating2, pan_newcontract, 290, 180, 100, 16, false) \
    X(can_NewContract_TeamRating3, pan_newcontract, 290, 200, 120, 16, false)

// Turns a look-up row into a member: the row for pan_exitgame becomes a toolkit::zim_TPanel
// pointer of that name, starting as null. The path is not used here, but the macro must still
// accept it because the list passes three arguments. The same kind is the target of the cast in
// BindGadgets, so the member's type and the run-time check cannot drift apart. It has to name a
// class of the toolkit namespace whose full definition is included above, since dynamic_cast does
// not accept a class that is merely declared.
#define KORVANTA_DECLARE_LOOKED_UP(kind, handle, path) toolkit::kind* handle = nullptr;
// Keeps the handle and swallows the other eight arguments, so the columns after it can change
// without touching this line, though the creating macro in BindGadgets must follow. In those
// columns an x from the right runs to the button's left edge, so it has to include the button's
// own width. In a header 800 wide, btn_HeaderQuit with x = 42 and width 32 spans 758 to 790,
// leaving 10 at the border; btn_HeaderOptions with x = 84 spans 716 to 748, leaving 10 between the
// two. The 64 wide play buttons use 74 for the same border.
#define KORVANTA_DECLARE_IMAGE_BUTTON(handle, ...) toolkit::zim_TButton* handle = nullptr;
// Canvas rows carry no gadget name: BindGadgets makes it from the handle's own spelling, so
// renaming a handle here also renames the gadget. Their x counts from the parent's left edge,
// without the from_right choice of the buttons. For example can_TeamProfileImg starts at 10 and is
// 280 wide, so it ends at 290, and can_TeamProfileNat follows at 300. The last column decides
// whether MakeCanvas switches the background on and colours it 128, 128, 128, or switches it off.
#define KORVANTA_DECLARE_CANVAS(handle, ...) toolkit::zim_TCanvas* handle = nullptr;

// The members are plain pointers and the struct has no destructor, so destroying it frees no
// gadget. Nor does a handle notice when its gadget is deleted elsewhere: it keeps the old address
// until something assigns it again. Null is the starting value, and it is also what a failed
// look-up stores, so a null handle alone does not tell whether BindGadgets has run.
struct GadgetHandles {
    // The three lists and can_Help share one scope, so a handle name used twice, even in different
    // lists, does not compile. The parent column is pasted in as a member name, so a misspelled
    // parent is also caught by the compiler. Paths and picture names are strings and get no such
    // check: a wrong path compiles and leaves the handle null at run time. The row macros are
    // undefined after the struct, while the lists stay defined because BindGadgets expands them
    // again.
    KORVANTA_LOOKED_UP_GADGETS(KORVANTA_DECLARE_LOOKED_UP)
    KORVANTA_IMAGE_BUTTONS(KORVANTA_DECLARE_IMAGE_BUTTON)
    KORVANTA_CANVASES(KORVANTA_DECLARE_CANVAS)
    // The help panel's canvas, sized from the panel.
    toolkit::zim_TCanvas* can_Help = nullptr;
};

#undef KORVANTA_DECLARE_LOOKED_UP
#undef KORVANTA_DECLARE_IMAGE_BUTTON
#undef KORVANTA_DECLARE_CANVAS

// Returns the same object on every call, so a reference taken before BindGadgets sees the handles
// once they are filled. A pointer copied out of it does not follow: copied too early, it stays
// null. Until binding has run every member is null, and some may remain so afterwards, which is
// why users test a handle before going through it, as SetTitleButtons does for its four buttons.
GadgetHandles& Gadgets();

// Looks up every handle, creates the image buttons and canvases (without
// draw routines: the screens that draw them give theirs) and names the
// editor's first track map.
void BindGadgets();

}  // namespace core
