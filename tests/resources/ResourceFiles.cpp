// Little-endian header fields read straight from the bytes, independently of the generator.
#include "tests/resources/ResourceFiles.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace resources_test {

namespace {

int U16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

int I32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// The information header of a bitmap at `at`: BMP files have it after a 14-byte file header,
// icon images start with it.
constexpr qsizetype kInfoHeader = 40;

}  // namespace

BmpFormat ReadBmpFormat(const QByteArray& bmp) {
    if (bmp.size() < 14 + kInfoHeader || !bmp.startsWith("BM") || I32(bmp, 14) != kInfoHeader) {
        return {};
    }
    return {I32(bmp, 18), I32(bmp, 22), U16(bmp, 28), I32(bmp, 30)};
}

std::vector<IconEntry> ReadIconEntries(const QByteArray& ico) {
    if (ico.size() < 6 || U16(ico, 0) != 0 || U16(ico, 2) != 1) {
        return {};
    }
    std::vector<IconEntry> entries;
    for (int i = 0; i < U16(ico, 4); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const qsizetype image = I32(ico, entry + 12);
        if (image + kInfoHeader > ico.size()) {
            return {};
        }
        const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(ico[at]); };
        // The image's own header must agree with its entry: twice the height (colours, then mask).
        if (I32(ico, image + 4) != byteAt(entry) || I32(ico, image + 8) != 2 * byteAt(entry + 1)) {
            return {};
        }
        entries.push_back(
            {byteAt(entry), byteAt(entry + 1), byteAt(entry + 2), U16(ico, image + 14)});
    }
    return entries;
}

QByteArray RawResource(const char* kind, int number) {
    QFile file(QStringLiteral(":/%1/%2").arg(QLatin1String(kind)).arg(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::set<int> NumbersOf(const char* kind) {
    std::set<int> numbers;
    for (const QString& name : QDir(QStringLiteral(":/%1").arg(QLatin1String(kind))).entryList()) {
        numbers.insert(name.toInt());
    }
    return numbers;
}

}  // namespace resources_test
