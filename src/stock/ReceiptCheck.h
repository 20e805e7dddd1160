#pragma once

#include "stock/DocumentCheck.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace stock {

// A line of an unfixed receipt as its checks see it.
struct ReceiptLine
{
    QString kodPol;
    QString nazev;
    QString umisteni;
    QString naklStred;
    QVariant por;
    double prijem = 0;
    double fakCena = 0;

    // The lines of the document in their order.
    static QList<ReceiptLine> read(core::db::Connection &connection, qint64 cDokl);
};

// The head of an unfixed receipt as its checks see it.
struct ReceiptHead
{
    QString zn;
    QString drP;
    QString store;
    QString ucDokl;
    QVariant partner;
};

// The settings the checks of a receipt read.
struct ReceiptCheckSettings
{
    bool withLocations = false;      // Param.SledSkladLokace
    bool oneLinePerMaterial = false; // Param.JeFIFO
    bool zeroPriceAllowed = false;   // UisParam.LzeNulCenyPrij
    bool zeroPriceWarned = false;    // UisParam.JeUpozorNulCenyPrij
    bool singleGroup = false;        // UisParam.MonoPrijemka
    bool withoutQuestions = false;   // FixaceBezDotazu
    // The installation wants the accounting document, the supplier and the
    // lines' cost centres (not while a stock-taking runs, Param.JeInventuraSK).
    bool requiredHead = false;
};

// What a receipt must pass before it is fixed: a movement kind, lines, no
// zero or negative quantity, the head and cost centres an installation wants, locations of the store on every line, a
// location on the current line of a single-group receipt, zero prices as
// the user's settings allow (listed in the log), one line per material
// under FIFO, then the user's confirmation.
class ReceiptCheck
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmPrijemka)

public:
    ReceiptCheck(core::Prompt &prompt, core::log::VypisLog *listing, ReceiptCheckSettings settings);

    // The pairs (store, location) of the location code list.
    void setLocationExists(std::function<bool(const QString &location)> exists)
    {
        m_locationExists = std::move(exists);
    }

    enum class Outcome { Passed, Refused, LocationWanted };
    // currentLocation: the location of the line under the cursor.
    Outcome check(const ReceiptHead &head, const QList<ReceiptLine> &lines,
                  const QString &currentLocation);

private:
    bool zeroPricesPass(const QList<ReceiptLine> &lines);

    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    ReceiptCheckSettings m_settings;
    std::function<bool(const QString &)> m_locationExists;
    DocumentCheck m_check;
};

} // namespace stock
