/*
 * Turns a kind and a number into an embedded resource path, such as ":/wave/12", and loads what
 * lies there.
 */
#include "platform/Resources.h"

#include <QFile>
#include <QString>

namespace {

QString PathOf(const char* kind, int number) {
    return QStringLiteral(":/%1/%2").arg(QLatin1String(kind)).arg(number);
}

}  // namespace

QImage Resources::Bitmap(int number) {
    return QImage(PathOf("bitmap", number));
}

QByteArray Resources::Wave(int number) {
    QFile file(PathOf("wave", number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon Resources::Icon(int number) {
    const QString path = PathOf("icon", number);
    // A QIcon made from a missing path need not be null, so the file is looked for first.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

bool Resources::Has(const char* kind, int number) {
    return QFile::exists(PathOf(kind, number));
}
