#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace failures::permits {

// The questionnaire of a fixed work permit: its answers live in the permit's
// row. Opening takes a copy of them with the time; closing compares, and
// only when an answer changed writes the old copy (the opening time) and the
// new one (now) to PovolenkyHlasIntJou, both rows in one transaction.
class QuestionnaireJournal
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenkaInt)

public:
    struct User
    {
        int code = 0;
        QString login;
    };

    QuestionnaireJournal(core::db::Connection &connection, const core::Clock &clock, User user);

    // The answer fields of a permit, in the table's order.
    static const QStringList &answerFields();

    void open(qint64 permit);
    qint64 permit() const { return m_permit; }
    QVariant answer(const QString &field) const;
    // Written at once to the permit's row; an unknown field is refused.
    void setAnswer(const QString &field, const QVariant &value) const;
    // The allowed values of a field from CisPovolenkyHlas, in order.
    QStringList choices(const QString &field) const;
    // True when the two journal rows were written.
    bool close();

private:
    QVariantList answers() const;
    void journal(const QString &state, const QDateTime &when, const QVariantList &values) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    User m_user;
    qint64 m_permit = 0;
    QDateTime m_opened;
    QVariantList m_snapshot;
};

} // namespace failures::permits
