#pragma once

#include "core/db/SaveScope.h"
#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace stock {

class StockUpdate;

// What a fix left: the document's final number and, for an issue whose store
// or settings ask for it, the under-limit lines of its materials.
struct PostingResult
{
    qint64 number = 0;
    bool underLimitWanted = false;
    QStringList underLimit;
};

// A fix that failed inside its transaction: the step it failed at ("1" to
// "16") and why. Nothing of the fix is left in the database.
class PostingFailed : public std::runtime_error
{
public:
    PostingFailed(int step, const QString &message);
    int step() const { return m_step; }
    const QString &message() const { return m_message; }

private:
    int m_step;
    QString m_message;
};

// A fix refused because a closing runs ("Probíhá uzávěrka. Nelze!"), read
// under the settings row's lock inside the fix's transaction.
class PostingRefused : public PostingFailed
{
public:
    using PostingFailed::PostingFailed;
};

// A line as the fix posted it, for what a kind of document writes beyond the
// stock (a receipt's order, supplier and batch).
struct PostedLine
{
    qint64 number = 0; // the document's final number
    QString zn;
    QString sklad;
    QVariant por;
    QString kodPol;
    double quantity = 0;
    core::services::Money value;
    QDateTime date;
    qint64 rowSeq = 0; // the line's row
};

// Fixes a stock document: in one transaction (a savepoint inside the caller's,
// as the automatic issue runs), it takes the next number of the program-wide
// counter under its lock (refused while a closing's mark is set), stamps every line with the stock before and after,
// updates the stock per store, location and material, gives head and lines
// the number and advances the counter. Receipts, issues and transfers share it.
class StockPosting
{
    Q_DECLARE_TR_FUNCTIONS(stock::StockPosting)

public:
    StockPosting(core::db::Connection &connection, const core::Clock &clock);

    // Told the label of each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(int step)> hook) { m_stepHook = std::move(hook); }

    // What a kind of document writes inside the fix's transaction: after the
    // stock of each line, and once before the counter moves on. Each is given
    // the step function to label its own steps (from 17 on).
    using Step = std::function<void(int label)>;
    void setLineExtra(std::function<void(const PostedLine &, const Step &)> extra)
    {
        m_lineExtra = std::move(extra);
    }
    void setDocumentExtra(std::function<void(qint64 number, const Step &)> extra)
    {
        m_documentExtra = std::move(extra);
    }

    // A document written in one go (the stock-taking's) may leave its lines
    // to this, which the fix calls once the number is taken: it writes them
    // under that number, with the head's kind and date, so that the fix
    // need not renumber every line through the lines' indexes.
    void setLinesWriter(std::function<void(qint64 number)> writer)
    {
        m_linesWriter = std::move(writer);
    }
    // A caller whose own transaction rolls back whole when the fix fails
    // (the stock-taking's end) spares the fix its savepoint.
    void setUndoneByCaller() { m_undo = core::db::SaveScope::Undo::ByCaller; }

    // Fixes the unfixed document of that temporary number for the user of that
    // login name; throws PostingFailed (PostingRefused while a closing runs).
    PostingResult fix(qint64 temporaryNumber, const QString &loginName);

private:
    struct Line;
    struct Posting;

    PostingResult post(qint64 temporaryNumber, const QString &loginName, int &step);
    void enter(int &step, int label) const;
    void readHead(Posting &p);
    void readLines(Posting &p);
    void writeHead(const Posting &p, const QString &loginName);
    static void checkStores(const Posting &p);
    void moveStock(Posting &p, StockUpdate &update);
    static QVariantList stamp(const Posting &p, const Line &line, StockUpdate &update);
    void writeLines(const Posting &p, StockUpdate &update);
    void runLineExtras(const Posting &p);
    void collectUnderLimit(Posting &p);

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    std::function<void(int)> m_stepHook;
    std::function<void(const PostedLine &, const Step &)> m_lineExtra;
    std::function<void(qint64, const Step &)> m_documentExtra;
    std::function<void(qint64)> m_linesWriter;
    core::db::SaveScope::Undo m_undo = core::db::SaveScope::Undo::Own;
};

} // namespace stock
