#pragma once

#include "core/services/Money.h"
#include "stock/IssueLine.h"
#include "stock/StockPosting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock {

// The issue a maintenance record's material makes when it is saved: one
// line per material of the rows not issued yet (of one store when asked),
// priced at the store's average price, else the catalogue's. It is made in
// two halves around the caller's transaction: build() and check() before
// it, with every question the check asks; file() inside it, with none, so
// the document, its lines, the stock and the number stand or go with the
// caller's save.
class RecordAutomaticIssue
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejkaUdr)

public:
    struct Request
    {
        QVariantList recordKey; // EvidCisloStroje, DruhUdrzby, ProfPC
        QString store;          // the store issued from
        bool byStore = false;   // only the rows naming lineStore (empty: none)
        QString lineStore;
        int kodUis = 0;
    };
    struct Line
    {
        QString kodPol;
        QString nazev;
        QVariant sklUcet;
        double vydej = 0;
        core::services::Money cenaMJ;
        QString umisteni;
        QVariant dim2;
        QVariant dim4;
    };
    struct Draft
    {
        Request request;
        QString drP;
        QDateTime date;
        QVariant dim1, dim2, dim4, naklStred, porHlas;
        QList<Line> lines;
    };

    RecordAutomaticIssue(core::db::Connection &connection, const core::Clock &clock);

    // The issue as it would be filed now.
    Draft build(const Request &request) const;

    // The checks of an issue without its confirmation: a kind, lines, no
    // zero or negative quantity, the locations and the stock with the
    // negative-stock question. False after the refusal was shown.
    bool check(const Draft &draft, core::Prompt &prompt,
               const std::function<void(const QList<IssueLine> &)> &stockReport = {}) const;

    // Inside the caller's transaction: replaces the user's unfixed document
    // by the draft's and fixes it (the number under the counter's lock).
    // Throws PostingFailed.
    PostingResult file(const Draft &draft, const QString &loginName) const;

    // Told each part as the fix runs (tests make one fail).
    void setStepHook(std::function<void(int step)> hook) { m_stepHook = std::move(hook); }

private:
    QList<IssueLine> checkedLines(const Draft &draft, bool withLocations) const;
    void insertLines(const Draft &draft, qint64 number, const QVariant &uco) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    std::function<void(int)> m_stepHook;
};

} // namespace stock
