// The seven button images, drawn as rows of letters: each letter names a colour of the legend.
#include "resources/generator/ToolbarArt.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace resgen {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

using Glyph = std::array<const char*, kHeight>;

constexpr std::array<Glyph, 7> kGlyphs = {{
    {// New: a blank page with its corner turned down
     "................", "...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwklk...",
     "...kwwwwwwkllk..", "...kwwwwwwkkkkk.", "...kwwwwwwwwwwk.", "...kwwwwwwwwwwk.",
     "...kwwwwwwwwwwk.", "...kwwwwwwwwwwk.", "...kwwwwwwwwwwk.", "...kwwwwwwwwwwk.",
     "...kwwwwwwwwwwk.", "...kkkkkkkkkkkk.", "................"},
    {// Open: a folder with its front swinging open
     "................", "................", "................", ".kkkk...........",
     "kooook..........", "koooookkkkkkk...", "kooooooooooook..", "kooookkkkkkkkkkk",
     "koookyyyyyyyyyk.", "kookyyyyyyyyyk..", "kokyyyyyyyyyk...", "kkyyyyyyyyyk....",
     "kkkkkkkkkkk.....", "................", "................"},
    {// Save: a floppy disk with its label and shutter
     "................", ".kkkkkkkkkkkkkk.", ".kuuwwwwwwwwuuk.", ".kuuwddddddwuuk.",
     ".kuuwwwwwwwwuuk.", ".kuuwddddddwuuk.", ".kuuwwwwwwwwuuk.", ".kuuuuuuuuuuuuk.",
     ".kuuuuuuuuuuuuk.", ".kuuulllllluuuk.", ".kuuulnnllluuuk.", ".kuuulnnllluuuk.",
     ".kuuulllllluuuk.", ".kkkkkkkkkkkkkk.", "................"},
    {// Cut: open scissors, blades up, red handles
     "................", "...d........d...", "...dd......dd...", "....dd....dd....",
     ".....dd..dd.....", "......dddd......", ".......gg.......", "......dddd......",
     ".....r....r.....", "...rrrr..rrrr...", "..rr..r..r..rr..", "..r...r..r...r..",
     "..rr..r..r..rr..", "...rrrr..rrrr...", "................"},
    {// Copy: a second page over the first
     ".kkkkkkkk.......", ".kwwwwwwk.......", ".kwkkkkwk.......", ".kwwwwwwk.......",
     ".kwkkkkwk.......", ".kwwwwwkkkkkkkk.", ".kwkkkwkwwwwwwk.", ".kwwwwwkwkkkkwk.",
     ".kwkkkwkwwwwwwk.", ".kwwwwwkwkkkkwk.", ".kkkkkkkwwwwwwk.", ".......kwkkkkwk.",
     ".......kwwwwwwk.", ".......kkkkkkkk.", "................"},
    {// Paste: a clipboard with a page laid on it
     "....kkkkk.......", "kkkkkllllkkkk...", "kbbklllllkbbk...", "kbbkkkkkkkbbk...",
     "kbbbbbbbbbbbk...", "kbbbbbbbbbbbk...", "kbbbbbkkkkkkkkk.", "kbbbbbkwwwwwwwk.",
     "kbbbbbkwkkkkkwk.", "kbbbbbkwwwwwwwk.", "kbbbbbkwkkkkkwk.", "kbbbbbkwwwwwwwk.",
     "kbbbbbkwkkkwwwk.", "kkkkkkkwwwwwwwk.", "......kkkkkkkkk."},
    {// About: the letter i on a blue disc
     "................", ".....nnnnnn.....", "...nnuuuuuunn...", "..nuuuuwwuuuun..",
     "..nuuuuwwuuuun..", ".nuuuuuuuuuuuun.", ".nuuuuwwwuuuuun.", ".nuuuuuwwuuuuun.",
     ".nuuuuuwwuuuuun.", ".nuuuuuwwuuuuun.", "..nuuuuwwuuuun..", "..nuuuwwwwuuun..",
     "...nnuuuuuunn...", ".....nnnnnn.....", "................"},
}};

Rgb Colour(char letter) {
    switch (letter) {
        case '.':
            return kToolbarBackground;
        case 'k':
            return {0, 0, 0};
        case 'w':
            return {255, 255, 255};
        case 'l':
            return {160, 160, 168};  // light metal, page fold
        case 'd':
            return {64, 64, 72};  // dark metal, blades, label lines
        case 'g':
            return {112, 112, 120};  // the scissors' pivot
        case 'y':
            return {255, 216, 64};  // folder front
        case 'o':
            return {200, 146, 0};  // folder back
        case 'b':
            return {160, 104, 40};  // clipboard
        case 'u':
            return {24, 72, 200};  // disk, disc
        case 'n':
            return {0, 24, 112};  // their darker edge
        case 'r':
            return {216, 24, 24};  // scissor handles
        default:
            throw std::runtime_error(std::string("toolbar art: no colour for ") + letter);
    }
}

void Draw(Image& strip, const Glyph& glyph, int left) {
    for (int y = 0; y < kHeight; ++y) {
        if (std::strlen(glyph[y]) != kWidth) {
            throw std::runtime_error("toolbar art: a row is not 16 pixels wide");
        }
        for (int x = 0; x < kWidth; ++x) {
            strip.At(left + x, y) = Colour(glyph[y][x]);
        }
    }
}

}  // namespace

Image ToolbarStrip() {
    Image strip(kWidth * static_cast<int>(kGlyphs.size()), kHeight);
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
        Draw(strip, kGlyphs[i], kWidth * static_cast<int>(i));
    }
    return strip;
}

}  // namespace resgen
