// Every file the generator can make, by the name the resource tables give it.
#pragma once

#include <string>

#include "resources/generator/Bytes.h"

namespace resgen {

// The contents of the file `name`. Fixed names make the bitmaps, sounds and icons; "game-N.png"
// and "customizer-N.png" make a program icon drawn at N x N pixels (16 to 512). Throws
// std::runtime_error for any other name.
Bytes Make(const std::string& name);

}  // namespace resgen
