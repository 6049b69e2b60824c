#pragma once
// EndResults: the one record of a match's end the end messages fill in whatever order they come, and
// what the panels show from it. Nothing here touches the screen.

#include "engine/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::game {

struct EndStats {
    std::string level;
    std::string xp;
    std::string totalXp;
    std::string roleScore;
};

struct EndBonus {
    std::string trophies;
    std::string coins;
    std::string energy;
};

struct EndResults {
    EndBonus bonus;
    EndStats stats;
    bool hasBonus = false;
    bool hasStats = false;
    float booster = 1;

    // The results panel draws only once both halves are in.
    bool Ready() const { return hasBonus && hasStats; }
};

// A figure from the server; anything that is not a whole number reads as 0.
int64_t FigureOf(std::string_view text);
// "+15", "-5", "0": the sign shown once.
std::string SignedFigure(int64_t value);

// What the results panel and the end panel's bonus line show.
struct EndFigures {
    std::string eTrophy;    // the end panel's trophies, boosted
    std::string eCoin;      // the end panel's coins
    std::string cupsEarned; // the counter's first text
    std::string cupsFinal;  // the counter's last text
    std::string coinsEarned;
    std::string energyEarned;
    std::string roleScore;
    bool boosted = false;         // the counter runs
    bool trophyParticles = false; // not for a loss
    std::string boosterText;
};

EndFigures FiguresOf(const EndResults& results);

// The two stages of the level bar: the bar before the match and the earned bar after it, both 0..1.
struct LevelFill {
    float before = 0;
    float beforeEnd = 0; // the first bar once the first stage has run
    float earnedFrom = 0;
    float earnedTo = 0;
};

LevelFill LevelFillOf(int64_t experience, int64_t levelTotal, int64_t earned);

// s(x) = 3x^2 - 2x^3 with x clamped to 0..1.
float SmoothStep(float x);

// The winner line of the end panel.
struct WinnerLook {
    std::string winnerText;  // txt_Winner
    std::string winner2Text; // txt_Winner2, the draw line
    std::string panelText;   // the results panel's winner
    engine::Color colour;
    bool showContinue = true;
};

WinnerLook WinnerLookOf(std::string_view winner, std::string_view colour);

// "RRGGBB" or "RRGGBBAA"; anything else is white.
engine::Color HtmlColour(std::string_view hex);

} // namespace morvik::game
