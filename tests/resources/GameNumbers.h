// The resource numbers one game build loads, as its code and the agreed tables give them. Each
// game test executable embeds one build's resource table and defines ThisBuild() for it.
#pragma once

struct GameNumbers {
    int board;
    int redOnYellow;
    int redOnWhite;
    int blueOnYellow;
    int blueOnWhite;
    int marker;
    int aboutPicture;
    int startSound;
    int cancelSound;
    int personStoneSound;
    int computerStoneSound;
    int flipSound;
    int icon;
};

const GameNumbers& ThisBuild();
