/*
 * Looks for the cause of a failed write after the event, by testing the text, the folder and the
 * file. The first test that matches gives the message, so their order decides which of several
 * causes is named.
 */
#include "editor/SaveFailure.h"

#include <QFile>
#include <QFileInfo>

#include "platform/ProfileText.h"
#include "platform/SystemFacts.h"

namespace {

// A pack kept in an 8-bit code page refuses characters the code page lacks, such as Korean in
// a Western pack.
bool EncodingCannotHold(const QString& path, const QString& value) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened tells nothing about its encoding, so the later tests get
        // their turn.
        return false;
    }
    const QByteArray bytes = file.readAll();
    const ProfileText text(std::string_view(bytes.constData(), bytes.size()),
                           SystemFacts::DefaultLanguageId());
    return !text.Encode(value.toStdU16String()).has_value();
}

}  // namespace

QString SaveFailure::Reason(const QString& path, const QString& value) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (value.contains(u'\n') || value.contains(u'\r')) {
        return QStringLiteral("A text holds a line break, which a language pack cannot store.");
    }
    if (!folder.isDir()) {
        return QStringLiteral("The folder does not exist.");
    }
    if (file.isDir()) {
        return QStringLiteral("A folder of that name is in the way.");
    }
    if (EncodingCannotHold(path, value)) {
        return QStringLiteral("The file's character set cannot hold some of the characters typed.");
    }
    // A file that does not exist yet is not called read-only; the folder's test below covers it.
    if (file.exists() && !file.isWritable()) {
        return QStringLiteral("The file is read-only.");
    }
    if (!folder.isWritable()) {
        return QStringLiteral("The folder may not be written to.");
    }
    return QStringLiteral("The file could not be written.");
}
