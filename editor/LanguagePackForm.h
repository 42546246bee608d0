// The editor's document and its form: the 18 texts of a language pack, each in a labelled edit
// box on a scrollable form, and the pack file they are read from and written to. The texts live
// only in the edit boxes: reading a pack fills them, writing a pack takes them. There is no
// modified flag; nothing asks whether to save. Interface thread only.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <array>

#include "platform/LanguagePack.h"

class QLabel;
class QLineEdit;
class QScrollBar;

class LanguagePackForm : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kRowCount = 18;
    // The form's rows, placed in a virtual area that scrolls inside the client area.
    static constexpr int kVirtualWidth = 905;
    static constexpr int kVirtualHeight = 735;
    static constexpr int kMargin = 15;  // left of the captions, top of row 0
    static constexpr int kCaptionWidth = 400;
    static constexpr int kEditLeft = 440;
    static constexpr int kEditWidth = 450;
    static constexpr int kRowHeight = 25;
    static constexpr int kRowPitch = 40;

    // Reads the start directory: the current directory now, with a separator at its end.
    explicit LanguagePackForm(QWidget* parent = nullptr);

    // Back to the start directory and "ZenriDravel.ini", every row empty.
    void NewPack();
    // Takes the pack directory and file name from a full path; the rows stay.
    void SetPackPath(const QString& path);
    // Points the pack at `path` and reads every row from it; a missing key, or a file that is
    // missing or unreadable, gives an empty row.
    void LoadPack(const QString& path);
    // Writes every non-empty row under its key, one write per key in row order, keeping the rest
    // of the file. A row left empty keeps whatever the file holds under its key. On failure gives
    // the reason in `failureReason` (may be null); the rows that could be written are written.
    bool SavePack(QString* failureReason = nullptr);
    // Points the pack at `path` and saves; when the save fails the pack keeps its old path.
    bool SavePackAs(const QString& path, QString* failureReason = nullptr);

    const QString& GetPackDirectory() const { return packDirectory; }
    const QString& GetPackFileName() const { return packFileName; }
    const QString& GetStartDirectory() const { return startDirectory; }
    QString GetPackPath() const { return packDirectory + packFileName; }

    // The edit box that last had the keyboard focus; null until one has had it.
    QLineEdit* GetFocusedEdit() const;

    QLineEdit* RowEdit(int row) const { return rows[row].edit; }
    QLabel* RowCaption(int row) const { return rows[row].caption; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        const LanguagePackKey* key = nullptr;
        QLabel* caption = nullptr;
        QLineEdit* edit = nullptr;
    };

    void CreateRows();
    void PlaceRows();
    void UpdateRanges();
    void OnScrollAction(QScrollBar* bar, int action);
    bool WriteRow(const Row& row, const QString& text, QString* failureReason) const;

    const QString startDirectory;
    QString packDirectory;
    QString packFileName;
    std::array<Row, kRowCount> rows;
    int focusedRow = -1;
};
