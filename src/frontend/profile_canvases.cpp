/*
 * Paints pictures and rows of stars onto canvases, reading flags, images and ratings from the
 * shared profile state and the relationship values from the career state. WireProfileCanvases
 * hands the canvases their parameterless draw functions, so it must run once the gadget handles
 * are filled: a handle that is still null is skipped and gets no drawing. The draw functions look
 * their data up anew at each call, so another screen changes a picture just by changing the shared
 * state, without wiring again. An image that is not set simply paints nothing.
 */
#include "frontend/profile_canvases.hpp"

#include <functional>

#include "career/profiles.hpp"
#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/gadget_handles.hpp"
#include "core/resources.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "support/locale_text.hpp"

namespace frontend {

namespace {

constexpr int kStars = 10;
constexpr float kLargeStarStep = 28;
constexpr float kStarStep = 16;
// Relationship pictures are drawn at this fixed size from the canvas's corner; unlike in Picture,
// the canvas's own size plays no part.
constexpr int kRelationSize = 50;

void White() {
    core::SetDrawing(255, 255, 255, 1.0f);
}

// The picture inside a one-pixel border of the canvas being drawn.
void Picture(const toolkit::zim_TCanvas* canvas, const platform::ImageRef& image) {
    // The colour is reset before the early return, so a colour left by an earlier drawing cannot
    // tint the image, and the state is the same afterwards whether or not there was one.
    White();
    if (!canvas || !image) return;
    // The border takes one pixel on each side, hence two off each dimension: a 100 by 60 canvas
    // gets a 98 by 58 picture at (1, 1).
    platform::DrawImageRect(image, 1, 1, canvas->gW - 2, canvas->gH - 2);
}

void RelationPicture(const platform::ImageRef& image) {
    White();
    if (image) platform::DrawImageRect(image, 0, 0, kRelationSize, kRelationSize);
}

// Ten grey stars, then one white star for every whole ten.
void RelationStars(int value) {
    White();
    const platform::ImageRef& star = core::Res().ImgStarLarge;
    if (!star) return;
    platform::SetColor(64, 64, 64);
    for (int i = 0; i < kStars; ++i) platform::DrawImage(star, kLargeStarStep * float(i), 0);
    // The colour stays set between draws, so without this line the earned stars would come out as
    // grey as the row beneath them.
    platform::SetColor(255, 255, 255);
    // A value of 47 gives 47 / 10 = 4 white stars over the first four grey ones. The second
    // condition holds values above 100 to ten stars, and anything below 10 leaves the whole row
    // grey.
    for (int i = 0; i < value / 10 && i < kStars; ++i)
        platform::DrawImage(star, kLargeStarStep * float(i), 0);
}

// (rating - 1) cut toward zero, plus one: a rating of 3.7 shows three
// stars, 0.5 one, 0 none.
void RatingStars(float rating) {
    White();
    const platform::ImageRef& star = core::Res().ImgStar;
    if (!star) return;
    const int last = int(rating - 1.0f);
    if (last < 0) return;
    // The row is as long as the rating asks, with no upper limit here: a rating of 5 makes last 4
    // and puts stars at x = 0, 16, 32, 48 and 64.
    for (int i = 0; i <= last; ++i) platform::DrawImage(star, kStarStep * float(i), 0);
}

void Caption(const char* key, float x, float y) {
    core::App().FontSmall.DrawText(support::GetLocaleText(key), x, y);
}

void SetDraw(toolkit::zim_TCanvas* canvas, int (*draw)()) {
    // The function pointer is captured by value, so the closure stays valid after this call
    // returns; the lambda also drops the int result.
    if (canvas) canvas->SetDraw([draw] { draw(); });
}

}  // namespace

int DrawCanvas_DriverNat1() {
    Picture(core::Gadgets().can_DriverNat1, career::Profiles().ProfileDriver1Flag);
    return 0;
}

int DrawCanvas_DriverNat2() {
    Picture(core::Gadgets().can_DriverNat2, career::Profiles().ProfileDriver2Flag);
    return 0;
}

int DrawCanvas_TeamProfileImg() {
    Picture(core::Gadgets().can_TeamProfileImg, career::Profiles().ProfileTeamImage);
    const char* keys[] = {"Handling", "Acceleration", "Top Speed"};
    // The captions are drawn twice over the picture: first black at x = 10 and y = 60, 90 and 120,
    // then white one pixel further right and down. The white pass must come last, or the black
    // would cover it.
    for (int shadow = 0; shadow < 2; ++shadow) {
        const int c = shadow == 0 ? 0 : 255;
        platform::SetColor(c, c, c);
        for (int i = 0; i < 3; ++i) Caption(keys[i], float(10 + shadow), float(60 + 30 * i + shadow));
    }
    return 0;
}

// The new-player and new-contract pictures are of one size, so either
// canvas's size serves both.
int DrawCanvas_TeamImg() {
    Picture(core::Gadgets().can_NewPlayer_TeamImg, career::Profiles().ProfileTeamImage);
    return 0;
}

int DrawCanvas_TeamRating1() {
    RatingStars(career::Profiles().ProfileTeamHandling);
    return 0;
}

int DrawCanvas_TeamRating2() {
    RatingStars(career::Profiles().ProfileTeamAcceleration);
    return 0;
}

int DrawCanvas_TeamRating3() {
    RatingStars(career::Profiles().ProfileTeamTopSpeed);
    return 0;
}

int DrawCanvas_TeamProfileNat() {
    Picture(core::Gadgets().can_TeamProfileNat, career::Profiles().ProfileTeamFlag);
    return 0;
}

int DrawCanvas_TrackProfileNat() {
    Picture(core::Gadgets().can_TrackProfile_Nat, career::Profiles().ProfileTrackFlag);
    return 0;
}

int DrawCanvas_TrackProfileTrack() {
    Picture(core::Gadgets().can_TrackProfile_Track, career::Profiles().ProfileTrackImage);
    return 0;
}

int DrawCanvas_RelationsBoss() {
    RelationPicture(core::Res().ImgRelBoss);
    return 0;
}

int DrawCanvas_RelationsPitCrew() {
    RelationPicture(core::Res().ImgRelPitCrew);
    return 0;
}

int DrawCanvas_RelationsFans() {
    RelationPicture(core::Res().ImgRelFans);
    return 0;
}

int DrawCanvas_RelationsFriends() {
    RelationPicture(core::Res().ImgRelFriends);
    return 0;
}

int DrawCanvas_RelationsBossStars() {
    RelationStars(core::Career().relboss);
    return 0;
}

int DrawCanvas_RelationsPitCrewStars() {
    RelationStars(core::Career().relpitcrew);
    return 0;
}

int DrawCanvas_RelationsFansStars() {
    RelationStars(core::Career().relfans);
    return 0;
}

int DrawCanvas_RelationsFriendsStars() {
    RelationStars(core::Career().relfriends);
    return 0;
}

void WireProfileCanvases() {
    core::GadgetHandles& g = core::Gadgets();
    SetDraw(g.can_DriverNat1, DrawCanvas_DriverNat1);
    SetDraw(g.can_DriverNat2, DrawCanvas_DriverNat2);
    SetDraw(g.can_TeamProfileImg, DrawCanvas_TeamProfileImg);
    SetDraw(g.can_TeamProfileNat, DrawCanvas_TeamProfileNat);
    SetDraw(g.can_NewPlayer_TeamImg, DrawCanvas_TeamImg);
    SetDraw(g.can_NewContract_TeamImg, DrawCanvas_TeamImg);
    SetDraw(g.can_TrackProfile_Nat, DrawCanvas_TrackProfileNat);
    SetDraw(g.can_TrackProfile_Track, DrawCanvas_TrackProfileTrack);
    int (*const ratings[])() = {DrawCanvas_TeamRating1, DrawCanvas_TeamRating2, DrawCanvas_TeamRating3};
    // Each row is one screen's canvases in the order of the ratings array (handling, acceleration,
    // top speed), because the loop pairs them by index; a swapped entry would show the wrong
    // rating.
    toolkit::zim_TCanvas* const sets[][3] = {
        {g.can_NewPlayer_TeamRating1, g.can_NewPlayer_TeamRating2, g.can_NewPlayer_TeamRating3},
        {g.can_NewContract_TeamRating1, g.can_NewContract_TeamRating2, g.can_NewContract_TeamRating3},
        {g.can_TeamProfile_TeamRating1, g.can_TeamProfile_TeamRating2, g.can_TeamProfile_TeamRating3}};
    for (const auto& set : sets) {
        for (int k = 0; k < 3; ++k) SetDraw(set[k], ratings[k]);
    }
    SetDraw(g.can_Relations_Boss, DrawCanvas_RelationsBoss);
    SetDraw(g.can_Relations_PitCrew, DrawCanvas_RelationsPitCrew);
    SetDraw(g.can_Relations_Fans, DrawCanvas_RelationsFans);
    SetDraw(g.can_Relations_Friends, DrawCanvas_RelationsFriends);
    SetDraw(g.can_Relations_BossStars, DrawCanvas_RelationsBossStars);
    SetDraw(g.can_Relations_PitCrewStars, DrawCanvas_RelationsPitCrewStars);
    SetDraw(g.can_Relations_FansStars, DrawCanvas_RelationsFansStars);
    SetDraw(g.can_Relations_FriendsStars, DrawCanvas_RelationsFriendsStars);
}

}  // namespace frontend
