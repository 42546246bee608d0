// The table from file names to the art that makes them.
#include "resources/generator/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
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

// The map is built on the first call and kept for the rest of the run, so iterators from separate
// calls belong to the same map, as the lookup in Make needs. Entries hold functions rather than
// bytes, so finding a name draws nothing until its maker is called.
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
             // The size given to the scene has to match the width and height it is rendered at,
             // because the scene derives its outline width and its layout from it. Both images end
             // up in one file, the 32-pixel one first.
             return Icon16Colours({RenderDithered(CustomizerIcon(32), 32, 32),
                                   RenderDithered(CustomizerIcon(16), 16, 16)});
         }},
    };
    return makers;
}

// The N of "<icon>-N.png" when N is a size from 16 to 512.
std::optional<int> DesktopIconSize(const std::string& name, const std::string& icon) {
    const std::string prefix = icon + "-";
    const std::string suffix = ".png";
    // The length test comes first and rejects equality too, so at least one character lies between
    // prefix and suffix: "game-.png" has 9 characters, exactly 5 + 4, and fails. It also keeps the
    // subtraction that cuts out the digits from wrapping round.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Three digits at most keep std::stoi well inside the range of int, and digits alone mean it
    // has a number to parse. "game-about.png" stops here, while "game-032.png" passes as 32.
    if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) {
        return std::nullopt;
    }
    const int size = std::stoi(digits);
    // Three digits still allow values outside the range, such as 008 or 999, which give no size.
    return size >= 16 && size <= 512 ? std::optional<int>(size) : std::nullopt;
}

}  // namespace

Bytes Make(const std::string& name) {
    const auto fixed = Fixed().find(name);
    // The fixed table is tried first, so the name patterns below only see names it does not hold.
    if (fixed != Fixed().end()) {
        return fixed->second();
    }
    using SceneMaker = Scene (*)(int);
    const std::pair<const char*, SceneMaker> desktopIcons[] = {{"game", GameIcon},
                                                               {"customizer", CustomizerIcon}};
    // For "customizer-64.png" the "game" pass gives no size because the prefix differs; the second
    // pass yields 64, and the scene is built and rendered at that size.
    for (const auto& [icon, scene] : desktopIcons) {
        const std::optional<int> size = DesktopIconSize(name, icon);
        if (size.has_value()) {
            return Png(RenderSmooth(scene(*size), *size, *size));
        }
    }
    // Sizes out of range end here as well, for example "game-8.png".
    throw std::runtime_error("no such resource file: " + name);
}

}  // namespace resgen
