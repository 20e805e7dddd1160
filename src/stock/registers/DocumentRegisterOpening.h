#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace stock::registers {

// How the register of stock documents behaves for the screen that opens it.
enum class DocumentRegisterMode {
    Browse,       // heads and rows, the few corrections
    Choice,       // OK hands the current head to the opener
    LastOfPeriod, // a view: no editing, no jumps, labels or prints
    Prices,       // the price grid: FakCena typed, planned prices
    Periods,      // the price grid read-only, the heads' period menu
};

// One way into the register: which heads it shows, its caption, its mode.
// The heads' condition is a filter text over SklDokH whose values are
// quoted here, never typed by a user.
struct DocumentRegisterOpening
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmEvidPohybu)

public:
    QString filter; // empty: all heads
    QString caption;
    DocumentRegisterMode mode = DocumentRegisterMode::Browse;
    bool okReturnsHead = false;

    // The stock menu's registers: kind "P", "V", "M" or empty for every
    // kind; store empty for all stores.
    static DocumentRegisterOpening stockMenu(const QString &zn, const QString &store);
    // The choice of a receipt ("P") or an issue ("V") to cancel in a store.
    static DocumentRegisterOpening stornoChoice(const QString &zn, const QString &store);
    // The choice of an issue for a failure report.
    static DocumentRegisterOpening reportIssueChoice(const QString &caption);
    // The jump onto one document (the movement register, the material card).
    static DocumentRegisterOpening jump(const QString &caption = {});
    // The stock closing's three: periods "YYYYMM".
    static DocumentRegisterOpening priceChanges(const QString &currentPeriod);
    static DocumentRegisterOpening lastOfPeriod(const QString &closedPeriod);
    static DocumentRegisterOpening periodChanges(const QString &currentPeriod);

    // A filter value in quotes, its quotes doubled.
    static QString quoted(const QString &value);
    // "MM/YYYY" of a period "YYYYMM".
    static QString monthYear(const QString &period);
};

// The fourteen accounting periods of the period menu from the current one.
QStringList periodsFrom(const QString &currentPeriod);

} // namespace stock::registers
