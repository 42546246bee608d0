// dravel-resgen: writes the programs' bitmaps, sounds and icons. The build runs it with the
// output folder and the names of the files to make (the union of the resource tables and the
// desktop icons); every file comes out the same on every run.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "resources/generator/Catalogue.h"

namespace {

void Write(const std::string& path, const resgen::Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <file name>...\n", argv[0]);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        for (int i = 2; i < argc; ++i) {
            Write(folder + "/" + argv[i], resgen::Make(argv[i]));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dravel-resgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
