#pragma once
// The canvases that paint the profile pictures, rating stars and the
// relationships on the new-player, new-contract, team, track and home
// screens, each drawn every frame from the current values.
namespace frontend {

int DrawCanvas_DriverNat1();
int DrawCanvas_DriverNat2();
int DrawCanvas_TeamProfileImg();
int DrawCanvas_TeamImg();
int DrawCanvas_TeamRating1();
int DrawCanvas_TeamRating2();
int DrawCanvas_TeamRating3();
int DrawCanvas_TeamProfileNat();
int DrawCanvas_TrackProfileNat();
int DrawCanvas_TrackProfileTrack();
int DrawCanvas_RelationsBoss();
int DrawCanvas_RelationsPitCrew();
int DrawCanvas_RelationsFans();
int DrawCanvas_RelationsFriends();
int DrawCanvas_RelationsBossStars();
int DrawCanvas_RelationsPitCrewStars();
int DrawCanvas_RelationsFansStars();
int DrawCanvas_RelationsFriendsStars();

// Gives every canvas its draw function.
void WireProfileCanvases();

}  // namespace frontend
