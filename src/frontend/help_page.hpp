#pragma once
// The help panel: each screen's help text in the player's language, read
// from "Languages/<language>/Help/<screen>.txt", wrapped, paged and drawn
// with pictures of the game's buttons. The file's markers: "c/" centres a
// line, "u/" underlines it, "pagebreak/" ends a page, "blank/" holds a
// place; picture tags name the button drawn at the start of the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.hpp"

namespace frontend {

struct HelpState {
    // Made at start-up; the wrapped lines of the text last opened.
    std::optional<std::vector<std::string>> HelpLines;
    int HelpLinesPerPage = 1;  // never below 1, whatever the panel's height
    int HelpLastPage = 0;
    int HelpCurrentPage = 0;
    // The three play-button pictures, read once per opening.
    platform::ImageRef PlayPicture, PlayQualifyPicture, PlayRacePicture;
};

HelpState& Help();

// Type functions only: the help panel has one state, Help().
struct THelpPage {
    static int LoadHelp();  // 1 when the screen's help file was read
    static int AddToPage(const std::string& text);
    static int DrawHelp();  // the current page, on the help canvas
    static int PagePrevious();
    static int PageNext();
    static int UpdateHelpButtons();
};

// The parts between occurrences of a one-character separator.
std::vector<std::string> SplitString(std::string_view text, char separator);

// The online help's web address, from "Settings/Engine.ini".
std::string OnlineHelpAddress();

// Runs the modal help panel of the current screen. Returns 0.
int ShowHelp();

}  // namespace frontend
