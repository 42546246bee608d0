// A temporary folder for private-profile tests, with helpers that write and read a file's exact
// bytes and turn UTF-16 results into UTF-8 so that a failed expectation prints readable text.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

class ProfileFolder {
public:
    std::string Path(const char* name = "pack.ini") const {
        return (folder.path() + u'/' + QString::fromUtf8(name)).toStdString();
    }
    void Write(const std::string& bytes, const char* name = "pack.ini") const {
        QFile file(QString::fromStdString(Path(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // The file's bytes; "<none>" when there is no such file.
    std::string Read(const char* name = "pack.ini") const {
        QFile file(QString::fromStdString(Path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<none>";
    }
    QString Folder() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

inline std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

// UTF-16 little-endian bytes with the byte-order mark, as the original editor saved packs.
inline std::string Utf16File(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}
