// A temporary folder made the current directory while a test runs, so that a form made inside it
// starts there, with small helpers to write and read the pack files in it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

#include "platform/LanguagePack.h"
#include "platform/PrivateProfile.h"

class PackFolder {
public:
    PackFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~PackFolder() { QDir::setCurrent(previous); }
    PackFolder(const PackFolder&) = delete;
    PackFolder& operator=(const PackFolder&) = delete;

    // The folder with a separator at its end, as the form's start directory reads.
    QString Path() const { return folder.path() + u'/'; }
    QString File(const QString& name) const { return Path() + name; }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(File(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What the game's reader gets for `key`; "<missing>" when the file has no such value.
    QString Value(const QString& name, const char16_t* key) const {
        return QString::fromStdU16String(PrivateProfile::GetString(
            kLanguagePackSection, key, u"<missing>", File(name).toStdString()));
    }

private:
    QTemporaryDir folder;
    QString previous;
};
