// The table from file names to the art that makes them.
#include "resources/generator/Catalogue.h"

#include <functional>
#include <map>
#include <regex>
#include <stdexcept>

#include "resources/generator/AboutArt.h"
#include "resources/generator/BmpWriter.h"
#include "resources/generator/BoardArt.h"
#include "resources/generator/IconArt.h"
#include "resources/generator/IconWriter.h"
#include "resources/generator/PngWriter.h"
#include "resources/generator/Raster.h"
#include "resources/generator/SoundArt.h"
#include "resources/generator/Swatches.h"
#include "resources/generator/ToolbarArt.h"

namespace resgen {

namespace {

using Maker = std::function<Bytes()>;

const std::map<std::string, Maker>& Fixed() {
    static const std::map<std::string, Maker> makers = {
        {"board.bmp", [] { return Bmp16Colours(BoardPicture()); }},
        {"red-on-yellow.bmp",
         [] { return Bmp16Colours(StoneTile(kRedDisc, kYellow, kYellowShadow)); }},
        {"red-on-white.bmp",
         [] { return Bmp16Colours(StoneTile(kRedDisc, kWhite, kWhiteShadow)); }},
        {"blue-on-yellow.bmp",
         [] { return Bmp16Colours(StoneTile(kBlueDisc, kYellow, kYellowShadow)); }},
        {"blue-on-white.bmp",
         [] { return Bmp16Colours(StoneTile(kBlueDisc, kWhite, kWhiteShadow)); }},
        {"marker.bmp", [] { return Bmp16Colours(MarkerPicture()); }},
        {"game-about.bmp", [] { return BmpTrueColour(GameAboutPicture()); }},
        {"customizer-about.bmp", [] { return BmpTrueColour(CustomizerAboutPicture()); }},
        {"customizer-toolbar.bmp", [] { return Bmp16Colours(ToolbarStrip()); }},
        {"start.wav", StartSound},
        {"cancel.wav", CancelSound},
        {"person-stone.wav", PersonStoneSound},
        {"computer-stone.wav", ComputerStoneSound},
        {"flip.wav", FlipSound},
        {"game.ico", [] { return Icon16Colours({RenderDithered(GameIcon(32), 32, 32)}); }},
        {"customizer.ico",
         [] {
             return Icon16Colours({RenderDithered(CustomizerIcon(32), 32, 32),
                                   RenderDithered(CustomizerIcon(16), 16, 16)});
         }},
    };
    return makers;
}

}  // namespace

Bytes Make(const std::string& name) {
    const auto fixed = Fixed().find(name);
    if (fixed != Fixed().end()) {
        return fixed->second();
    }
    std::smatch match;
    static const std::regex desktopIcon("(game|customizer)-([0-9]{2,3})\\.png");
    if (std::regex_match(name, match, desktopIcon)) {
        const int size = std::stoi(match[2]);
        if (size >= 16 && size <= 512) {
            const Scene scene = match[1] == "game" ? GameIcon(size) : CustomizerIcon(size);
            return Png(RenderSmooth(scene, size, size));
        }
    }
    throw std::runtime_error("no such resource file: " + name);
}

}  // namespace resgen
