/*
 * Holds the two builds' traits, which differ here in their English no-place sentence.
 */
#include "game/BuildTraits.h"

const BuildTraits kMfcTraits = {
    u"The game is over since both sides have no more place to put their stone!",
};

const BuildTraits kWtlTraits = {
    u"The game is over since both sides have no place to put their stone!",
};
