#pragma once
// The sounds and pictures loaded once at start-up and shared by the menus,
// the races and the casino. A file that is missing leaves its handle empty.
#include <array>
#include <string>

#include "platform/audio.hpp"
#include "platform/image.hpp"

namespace core {

struct Resources {
    platform::SoundRef MenuMusic, SndClick, SndOpen;
    platform::SoundRef SndGear2, SndMyTopSpeed2, SndEngine, SndWarning1, SndRev1;
    platform::SoundRef SndGravel, SndEdge, SndCrashCar, SndCrashWall, SndPits;
    platform::SoundRef SndVoiceStatic;
    std::array<platform::SoundRef, 21> SndVoice;  // the numbers 0 to 20
    platform::SoundRef SndVoice30, SndVoice40, SndVoice50, SndVoice60;
    platform::SoundRef SndVoiceSecs1, SndVoiceSecs2, SndVoiceMin, SndVoiceMins, SndVoicePoint,
        SndVoiceFuellow;

    platform::ImageRef ImgFuel, ImgDamage, ImgTyreSmallDry, ImgTyreSmallWet, ImgTyreDry, ImgTyreWet,
        ImgTyreTread;
    platform::ImageRef ImgBackground, ImgBgHome, ImgBgFinances, ImgBgTracks, ImgBgTeams, ImgNews;
    platform::ImageRef ImgBgCasino, ImgBgFelt, ImgBgFeltBlue, ImgBgMachine;
    platform::ImageRef ImgLights2, ImgHiLite;
    platform::ImageRef ImgRelBoss, ImgRelPitCrew, ImgRelFans, ImgRelFriends;
    platform::ImageRef ImgCash, ImgStar, ImgStarLarge, ImgSmiley1, ImgSmiley2, ImgSmiley3;

    // The casino's channels, sounds, table geometry and cards.
    platform::ChannelRef CasinoAmbienceChannel, CasinoChannel;
    platform::SoundRef SndCasinoAmbience, SndBlackJackSweep, SndRouletteSpin, SndRouletteHit, SndRouletteLand;
    platform::SoundRef SndSlotsArm, SndSlotsStop, SndCash;
    float CasinoCentreX = 0, CasinoCentreY = 0, DealerRowY = 0, PlayerRowY = 0;
    platform::ImageRef CardBack;
    std::array<platform::ImageRef, 52> CardImages;
    std::array<std::string, 52> CardSuits;
    std::array<int, 52> CardValues{};
};

Resources& Res();

// The audio driver, the menu music (started now, for the life of the
// program) and the interface, race and pit-radio sounds.
void StartAudio();

// The pictures of the race display's fuel, damage and tyres.
void LoadRaceImages();

// The backgrounds, the start lights and the car highlight, with the mask
// colour set to magenta first.
void LoadPictures();

// The relationship, cash, star and smiley pictures.
void LoadRelationshipPictures();

// The casino's channels, sounds, card-table geometry and cards.
void LoadCasinoResources();

}  // namespace core
