#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace machines::diagnostics {

class BatchFile;

// The text sources of a reading batch in the batch folder (Param.CestaDG):
// one reading a line, fields separated by ";", turned into records of the
// work file. A field counts only when a ";" follows it; the seventh takes
// the rest of the line, ";" included. Only plain file names inside the
// folder are read, each at most sizeLimit bytes and lineLimit lines.
class BatchSource
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDenikDgDav)

public:
    enum class Variant {
        Standard,  // Qvxdgdav.txt: the workstation's date and number formats
        MultiFile, // QVXDGDAV*.txt: dates d.m.yyyy
        Hours,     // MOTOHODINY.csv: a header line, "/" in dates, at most 24
        Strokes,   // ZDVIHY.csv: a header line, "/" in dates, blanks in numbers
    };

    explicit BatchSource(QLocale locale = QLocale());

    // The texts of the columns 1 to 7 a line fills (column 6 always empty);
    // fewer when the line has fewer separators.
    static QStringList fields(const QString &line);
    // The work file's record of a line; empty when the variant drops it.
    // Throws std::runtime_error on a date or a number that does not convert.
    QVariantList record(const QString &line, Variant variant, bool withProduct) const;
    // Reads the file of the folder into the work file (appending); answers
    // the records written. progress(line, lines) after each line.
    int read(const QString &folder, const QString &fileName, Variant variant, BatchFile &work,
             const std::function<void(int, int)> &progress = {}) const;

    // The files of the folder whose name in upper case begins with the batch
    // word, in the folder's order of names.
    static QStringList multiFileSources(const QString &folder);
    // The path of a plain file name inside the folder; empty for a name that
    // leaves it.
    static QString inFolder(const QString &folder, const QString &fileName);

    static constexpr qint64 sizeLimit = 64LL * 1024 * 1024;
    static constexpr int lineLimit = 1'000'000;

private:
    QVariant date(const QString &text, Variant variant) const;
    QVariant value(const QString &text, Variant variant) const;

    QLocale m_locale;
};

} // namespace machines::diagnostics
