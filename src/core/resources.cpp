/*
 * Holds the one shared set of sounds, pictures and casino data and fills it group by group at
 * start-up. StartAudio picks a driver first, then starts the music and loads the sounds, with
 * separate channels for music, effects and radio. The picture loaders and LoadCasinoResources
 * write into the same object through Res(), and a file that fails to load does not stop the rest
 * of its group. LoadCasinoResources also reads the screen size, which must be set before it runs.
 */
#include "core/resources.hpp"

#include "core/app_state.hpp"
#include "core/resource_loaders.hpp"
#include "support/log.hpp"

namespace core {

Resources& Res() {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static Resources resources;
    return resources;
}

namespace {

// OpenAL first, else the software mixer; the log line says which, where it
// plays and why the ones before it were passed over, in the libraries' own
// words, which stay off the terminal.
void ChooseAudioDriver() {
    platform::EnableOpenALAudio();
    if (platform::SetAudioDriver("OpenAL")) {
        support::LogMessage("AudioDriver: OpenAL, playing on " + platform::AudioDriverOutput());
        return;
    }
    // Fetched before the mixer is tried, since both remaining log lines give the reason OpenAL was
    // passed over.
    const std::string openal = "OpenAL: " + platform::AudioDriverProblem("OpenAL");
    if (platform::SetAudioDriver(platform::kSoftwareMixerDriver)) {
        support::LogMessage(std::string("AudioDriver: ") + platform::kSoftwareMixerDriver +
                            ", playing on SDL's " + platform::AudioDriverOutput() + " output; " + openal);
        return;
    }
    // Start-up goes on from here: channels are still allocated and sounds still requested, without
    // a driver.
    support::LogMessage("AudioDriver: none, the game plays no sound; " + openal + "; " +
                        platform::kSoftwareMixerDriver + ": " +
                        platform::AudioDriverProblem(platform::kSoftwareMixerDriver));
}

void StartMenuMusic() {
    AppState& app = App();
    app.MusicChannel = platform::AllocChannel();
    Res().MenuMusic = LoadSoundFile("incbin::Inc/DestVel.ogg", 1);
    // Cued first and resumed last, so the volume is in place before the music is heard. Full
    // volume lasts until MainLoop applies the player's setting.
    platform::CueSound(Res().MenuMusic, app.MusicChannel);
    platform::SetChannelVolume(app.MusicChannel, 1.0f);
    platform::ResumeChannel(app.MusicChannel);
}

// The last argument is the loop flag: the top-speed, gravel and edge sounds repeat, and the others
// play once per start.
void LoadRaceSounds() {
    Resources& r = Res();
    r.SndClick = LoadSoundFile("Skin/Sounds/Click.ogg", 0);
    r.SndOpen = LoadSoundFile("Skin/Sounds/Open.ogg", 0);
    r.SndGear2 = LoadSoundFile("Media/Sounds/Gear2.ogg", 0);
    r.SndMyTopSpeed2 = LoadSoundFile("Media/Sounds/MyTopSpeed2.ogg", 1);
    r.SndEngine = LoadSoundFile("Media/Sounds/Engine.ogg", 0);
    r.SndWarning1 = LoadSoundFile("Media/Sounds/Warning1.ogg", 0);
    r.SndRev1 = LoadSoundFile("Media/Sounds/Rev1.ogg", 0);
    r.SndGravel = LoadSoundFile("Media/Sounds/Gravel.ogg", 1);
    r.SndEdge = LoadSoundFile("Media/Sounds/Edge.ogg", 1);
    r.SndCrashCar = LoadSoundFile("Media/Sounds/Crash_Car.ogg", 0);
    r.SndCrashWall = LoadSoundFile("Media/Sounds/Crash_Wall.ogg", 0);
    r.SndPits = LoadSoundFile("Media/Sounds/Pits.ogg", 0);
}

void LoadVoiceSounds() {
    Resources& r = Res();
    const std::string folder = "Media/Sounds/Voice/";
    const auto voice = [&folder](const std::string& name) {
        return LoadSoundFile(folder + name + ".ogg", 0);
    };
    r.SndVoiceStatic = voice("Static");
    // The slot equals the number in the file name: 7 loads "Media/Sounds/Voice/7.ogg" into
    // SndVoice[7]. Above 20 there are only the tens from 30 to 60.
    for (int number = 0; number <= 20; ++number) r.SndVoice[number] = voice(std::to_string(number));
    r.SndVoice30 = voice("30");
    r.SndVoice40 = voice("40");
    r.SndVoice50 = voice("50");
    r.SndVoice60 = voice("60");
    r.SndVoiceSecs1 = voice("secs");
    r.SndVoiceSecs2 = voice("secs");
    r.SndVoiceMin = voice("min");
    r.SndVoiceMins = voice("mins");
    r.SndVoicePoint = voice("point");
    r.SndVoiceFuellow = voice("fuellow");
}

}  // namespace

void StartAudio() {
    // The driver has to be chosen before a channel is allocated or a sound loaded.
    ChooseAudioDriver();
    StartMenuMusic();
    App().FxChannel = platform::AllocChannel();
    LoadRaceSounds();
    App().RadioChannel = platform::AllocChannel();
    LoadVoiceSounds();
}

void LoadRaceImages() {
    Resources& r = Res();
    r.ImgFuel = LoadImageFile("Media\\Interface\\Fuel.png");
    r.ImgDamage = LoadImageFile("Media\\Interface\\Damage.png");
    r.ImgTyreSmallDry = LoadImageFile("Media\\Interface\\TyreSmall_Dry.png");
    r.ImgTyreSmallWet = LoadImageFile("Media\\Interface\\TyreSmall_Wet.png");
    r.ImgTyreDry = LoadImageFile("Media\\Interface\\Tyre_Dry.png");
    r.ImgTyreWet = LoadImageFile("Media\\Interface\\Tyre_Wet.png");
    r.ImgTyreTread = LoadImageFile("Media\\Interface\\Tyre_Tread.png");
}

void LoadPictures() {
    Resources& r = Res();
    platform::SetMaskColor(255, 0, 255);
    r.ImgBackground = LoadImageFile("incbin::Inc/bg.jpg");
    r.ImgBgHome = LoadImageFile("Media/Backgrounds/bg_home.jpg");
    r.ImgBgFinances = LoadImageFile("Media/Backgrounds/bg_finances.jpg");
    r.ImgBgTracks = LoadImageFile("Media/Backgrounds/bg_tracks.jpg");
    r.ImgBgTeams = LoadImageFile("Media/Backgrounds/bg_teams.jpg");
    r.ImgNews = LoadImageFile("Media\\Interface\\News.png");
    r.ImgBgCasino = LoadImageFile("Media/Backgrounds/bg_casino.jpg");
    r.ImgBgFelt = LoadImageFile("Media/Backgrounds/bg_felt.png");
    r.ImgBgFeltBlue = LoadImageFile("Media/Backgrounds/bg_feltblue.png");
    r.ImgBgMachine = LoadImageFile("Media/Backgrounds/bg_machine.png");
    r.ImgLights2 = LoadAnimImageFile("Media\\Interface\\Lights2.png", 240, 112, 0, 6);
    r.ImgHiLite = LoadImageFile("Media\\Cars\\HiLite.png");
    // Puts the handle in the middle, so the picture is placed and turned about its centre. The
    // load may have failed, hence the test.
    if (r.ImgHiLite) platform::MidHandleImage(r.ImgHiLite);
}

void LoadRelationshipPictures() {
    Resources& r = Res();
    r.ImgRelBoss = LoadImageFile("Media\\Relations\\Rel_Boss.png");
    r.ImgRelPitCrew = LoadImageFile("Media\\Relations\\Rel_PitCrew.png");
    r.ImgRelFans = LoadImageFile("Media\\Relations\\Rel_Fans.png");
    r.ImgRelFriends = LoadImageFile("Media\\Relations\\Rel_Friends.png");
    r.ImgCash = LoadImageFile("Media\\Interface\\Cash.png");
    r.ImgStar = LoadImageFile("Media\\Interface\\Star.png");
    r.ImgStarLarge = LoadImageFile("Media\\Interface\\Star_Large.png");
    r.ImgSmiley1 = LoadImageFile("Media\\Interface\\Smiley_1.png");
    r.ImgSmiley2 = LoadImageFile("Media\\Interface\\Smiley_2.png");
    r.ImgSmiley3 = LoadImageFile("Media\\Interface\\Smiley_3.png");
}

void LoadCasinoResources() {
    Resources& r = Res();
    r.CasinoAmbienceChannel = platform::AllocChannel();
    r.SndCasinoAmbience = LoadSoundFile("Skin/Sounds/CasinoAmbience.ogg", 1);
    r.CasinoChannel = platform::AllocChannel();
    r.SndBlackJackSweep = LoadSoundFile("Skin/Sounds/BlackJackSweep.ogg", 0);
    r.SndRouletteSpin = LoadSoundFile("Skin/Sounds/RouletteSpin.ogg", 1);
    r.SndRouletteHit = LoadSoundFile("Skin/Sounds/RouletteHit.ogg", 0);
    r.SndRouletteLand = LoadSoundFile("Skin/Sounds/RouletteLand.ogg", 0);
    r.SndSlotsArm = LoadSoundFile("Skin/Sounds/SlotsArm.ogg", 0);
    r.SndSlotsStop = LoadSoundFile("Skin/Sounds/SlotsStop.ogg", 0);
    r.SndCash = LoadSoundFile("Skin/Sounds/Cash.ogg", 0);
    // Whole-pixel centre of the screen. At 800 by 600 it is 400, 300, which puts the dealer's row
    // at 200 and the player's at 400. The positions are worked out once here and do not follow a
    // later change of screen size.
    r.CasinoCentreX = float(App().screenw / 2);
    r.CasinoCentreY = float(App().screenh / 2);
    r.DealerRowY = r.CasinoCentreY - 100;
    r.PlayerRowY = r.CasinoCentreY + 100;
    r.CardBack = LoadImageFile("Media/Casino/BlackJack/back.png");
    const char* suits[] = {"club", "diamond", "heart", "spade"};
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 2; value <= 14; ++value) {
            // Each suit takes 13 slots in a row: value 14 of "heart" (suit 2) gets 2 * 13 + 14 - 2
            // = 38. The indexes run from 0 to 51, which exactly fills the arrays.
            const int index = suit * 13 + value - 2;
            r.CardImages[index] =
                LoadImageFile("Media/Casino/BlackJack/" + std::to_string(value) + "_" + suits[suit] + ".png");
            // Suit and value sit at the same index as the picture and are set even when it could
            // not be loaded, so the index identifies the card either way.
            r.CardSuits[index] = suits[suit];
            r.CardValues[index] = value;
        }
    }
}

}  // namespace core
