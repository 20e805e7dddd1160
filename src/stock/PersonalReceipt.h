#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock {

// The personal receipt's file ("QvxPrij.csv", UisParam.OsPrijemPath): a
// header line, then per line up to eleven columns separated by ";" (code,
// name, unit, quantity, price, location, maximum, minimum, supplier,
// product details, description; a column is read only when a ";" follows
// it, the eleventh is the rest of the line). A material pass first makes
// the cards the catalogue lacks (JeNew) and the store's locations; a line
// pass then files the lines of one receipt number into an unfixed receipt.
class PersonalReceipt
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmMain)

public:
    struct Settings
    {
        QString store;             // UisParam.SkladKamPrijem
        QString kind;              // UisParam.DrPprijem
        QString path;              // UisParam.OsPrijemPath
        bool deleteAtOnce = false; // UisParam.OsPrijemDel
        bool mono = false;         // UisParam.MonoPrijemka
        // The installation whose column 11 carries the receipt number.
        bool numbered = false;

        static Settings read(const core::db::Connection &connection, int kodUis);
        bool complete() const;
    };

    // Files above this size are refused, as the reader's file is.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    PersonalReceipt(core::db::Connection &connection, Settings settings);

    // The columns of a line as the file's rules read them.
    static QStringList columnsOf(const QString &line);
    // Column 4: blanks out, any other sign than a digit or "," made ",",
    // in the workstation's number format; 0 when it does not convert.
    static double quantityOf(QString text);
    // Column 5: blanks out, any other sign than a digit or "," dropped.
    static core::services::Money priceOf(QString text);

    // Reads the file's lines after the header; false after the refusal was
    // shown (missing, too large, not readable).
    bool load(core::Prompt &prompt);
    const QStringList &lines() const { return m_lines; }
    const QString &path() const { return m_settings.path; }
    bool deletesAtOnce() const { return m_settings.deleteAtOnce; }

    // The receipt numbers of the file in order (column 11 with the
    // numbered installation), else the one number 1.
    QList<int> receiptNumbers() const;

    // The material pass, in one transaction.
    void materials() const;

    struct Filed
    {
        int lines = 0;
        QStringList log; // "Kód materiálu : … nenalezen!"
        qint64 partner = 0;
    };
    // The line pass for one receipt number into the unfixed receipt of that
    // temporary number, in one transaction; the head takes the partner.
    Filed fill(qint64 temporary, int receiptNumber) const;

private:
    core::db::Connection &m_connection;
    Settings m_settings;
    QStringList m_lines;
};

} // namespace stock
