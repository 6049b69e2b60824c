/*
 * Turns the raw text figures of a match's end into the strings, flags and bar fills that the
 * panels show. FiguresOf reads its numbers through FigureOf and signs them through SignedFigure,
 * LevelFillOf goes through Share and Clamp01, and WinnerLookOf takes its colour from HtmlColour.
 * The functions share no state, so the same input gives the same result in whatever order they
 * run. Input that cannot be read becomes a fallback such as 0 or white, not an error.
 */
#include "game/EndResults.h"

#include "platform/HexDigit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvik::game {

namespace {

constexpr std::string_view kDrawWinner = "-1";
constexpr std::string_view kDrawText = "!تساوی";
constexpr engine::Color kDrawColour{0xE1 / 255.0f, 0xBF / 255.0f, 0x85 / 255.0f, 1};
constexpr std::string_view kVillageTeam = "مورویک";
constexpr std::string_view kVillageText = "مورویک  ";
constexpr std::string_view kRoleScoreTitle = "امتیاز عملکرد نقش: ";
constexpr std::string_view kNoEnergy = "-";
constexpr float kEmptyExperienceBar = 0.02f;
// Below 2^53, so a double holds whole numbers up to it exactly and the cast to int64_t stays
// defined.
constexpr double kMaxFigure = 1e15;

float Clamp01(double value) {
    // std::clamp would hand NaN back unchanged. Infinity also gives 0 here, not a full bar.
    if (!std::isfinite(value))
        return 0;
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

// Of the level total; a total of 0 or less is a full bar.
float Share(int64_t part, int64_t total) {
    if (total <= 0)
        return 1;
    return Clamp01(static_cast<double>(part) / static_cast<double>(total));
}

} // namespace

// std::from_chars takes neither a leading plus nor spaces, so "+15" reads as 0, as do an empty
// text, "12x" and a number too large for int64_t.
int64_t FigureOf(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end)
        return 0;
    return value;
}

std::string SignedFigure(int64_t value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Trophies of "15" with a booster of 1.5 give 22.5, floored to 22: eTrophy is "22", cupsEarned
// "+15" and cupsFinal "+22". The floor takes a loss downwards too, so -5 becomes -8.
EndFigures FiguresOf(const EndResults& results) {
    EndFigures f;
    const int64_t trophies = FigureOf(results.bonus.trophies);
    const double booster = std::isfinite(results.booster) ? results.booster : 1.0;
    // Clamped, so a wild figure or multiplier cannot leave the integer range.
    const double product =
        std::clamp(std::floor(static_cast<double>(trophies) * booster), -kMaxFigure, kMaxFigure);
    const int64_t boosted = static_cast<int64_t>(product);
    f.eTrophy = std::to_string(boosted);
    f.eCoin = std::to_string(FigureOf(results.bonus.coins));
    f.cupsEarned = SignedFigure(trophies);
    f.cupsFinal = SignedFigure(boosted);
    f.coinsEarned = SignedFigure(FigureOf(results.bonus.coins));
    f.energyEarned = results.bonus.energy == kNoEnergy ? "0" : SignedFigure(FigureOf(results.bonus.energy));
    f.roleScore = std::string(kRoleScoreTitle) + std::to_string(FigureOf(results.stats.roleScore));
    f.boosted = booster != 1.0 && trophies != 0;
    // The test on the text catches "-0", whose parsed value no longer carries the minus.
    f.trophyParticles = trophies >= 0 && !results.bonus.trophies.starts_with('-');
    if (f.boosted) {
        // std::to_string writes six decimals: 1.5 goes from "1.500000" to "1.5", and 2 from
        // "2.000000" through "2." to "2".
        std::string multiplier = std::to_string(booster);
        multiplier.erase(multiplier.find_last_not_of('0') + 1);
        if (multiplier.ends_with('.'))
            multiplier.pop_back();
        f.boosterText = "×" + multiplier;
    }
    return f;
}

// With 30 of 100 experience and 10 earned, the first bar stands at 0.2 and the earned bar runs
// from 0.2 to 0.3. When earned is at least the experience, the first bar starts at 0. Experience
// of exactly 0 starts it full, empties it and leaves the earned bar at 0.02.
LevelFill LevelFillOf(int64_t experience, int64_t levelTotal, int64_t earned) {
    LevelFill fill;
    if (levelTotal <= 0 || experience == 0)
        fill.before = 1;
    else if (earned < experience)
        fill.before = Share(experience - earned, levelTotal);
    fill.beforeEnd = experience == 0 ? 0 : fill.before;
    fill.earnedFrom = fill.beforeEnd;
    fill.earnedTo = experience == 0 && levelTotal > 0 ? kEmptyExperienceBar : Share(experience, levelTotal);
    return fill;
}

float SmoothStep(float x) {
    const float t = Clamp01(x);
    return t * t * (3 - 2 * t);
}

WinnerLook WinnerLookOf(std::string_view winner, std::string_view colour) {
    WinnerLook look;
    // A draw leaves winnerText empty and ignores the colour passed in.
    if (winner == kDrawWinner) {
        look.winner2Text = kDrawText;
        look.panelText = kDrawText;
        look.colour = kDrawColour;
        look.showContinue = false;
        return look;
    }
    look.colour = HtmlColour(colour);
    look.winnerText = winner == kVillageTeam ? std::string(kVillageText) : std::string(winner);
    look.panelText = winner;
    return look;
}

engine::Color HtmlColour(std::string_view hex) {
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    const auto rgba = platform::HexRgba(hex);
    if (!rgba)
        return {};
    auto channel = [&](int shift) { return static_cast<float>((*rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace morvik::game
