// PNG files with an alpha channel, for the desktop's program icons. The pixel data is stored in
// uncompressed deflate blocks: valid PNG that any reader takes, with no compression library.
#pragma once

#include "resources/generator/Bytes.h"
#include "resources/generator/Image.h"

namespace resgen {

Bytes Png(const Image& image);

}  // namespace resgen
