// What differs between the two builds of the game, DravelMFC and DravelWTL, as data: each build's
// shell hands its own instance to the dialog, and everything else is shared code.
#pragma once

struct BuildTraits {
    // The English NOPLACE text; the Korean one is the same in both builds.
    const char16_t* englishNoPlace;
};

extern const BuildTraits kMfcTraits;
extern const BuildTraits kWtlTraits;
