/*
 * Holds the questionnaire items with their starting values, builds the filter that picks one
 * item's rows out of CisPovolenkyHlas, and fills that table when it is empty. The item's code ties
 * these together: seeding writes it to CisUdaj, the column the filter compares.
 */
#include "people/PermitChoices.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace people {

const std::vector<PermitChoices::Item> &PermitChoices::items()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<Item> list = [] {
        QStringList cards;
        // The prefix "EL" gives the card name "EL_BI_431_02".
        for (const char *prefix : {"EL", "ST", "SV", "HS", "PR", "CH", "ZE", "PO", "OT", "VZ", "MN",
                                   "KR", "TL", "BZP", "PVO"})
            cards.append(QString::fromLatin1(prefix) + u"_BI_431_02"_s);
        // The captions are only marked for translation here; whoever shows them has to translate
        // them.
        return std::vector<Item>{
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Karty"), u"0_10"_s, cards},
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Hasící přístroj - druh"),
             u"1_16_3"_s,
             {u"práškový"_s, u"sněhový"_s, u"vodní"_s}},
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Hasící přístroj - typ"),
             u"1_16_4"_s,
             {u"PG6"_s, u"S5/S6"_s, u"V9"_s}},
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Ochranný oděv"), u"2_2"_s,
             {u"antistatický"_s, u"protikyselinový"_s, u"nehořlavý"_s}},
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Ochrana hlavy"), u"2_3"_s,
             {u"ochranná přilba"_s, u"svářečská kukla"_s}},
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Ochrana očí"), u"2_4"_s,
             {u"ochranné brýle"_s, u"ochranný štít"_s}},
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Ochrana dýchadel"), u"2_5"_s,
             {u"vhodný respirátor"_s, u"ochranná maska"_s, u"izolační dýchací přístroj"_s}},
            {QT_TRANSLATE_NOOP("people::TfrmCisPovolenkyHlas", "Ochranné rukavice"), u"2_7"_s,
             {u"svářečské"_s, u"odolné proti chem. látkám"_s, u"kožené"_s}},
        };
    }();
    return list;
}

QString PermitChoices::filterOf(const QString &code)
{
    QString quoted = code;
    // A doubled quote stays inside the literal: a'b becomes [CisUdaj] = 'a''b'.
    quoted.replace(u'\'', u"''"_s);
    return u"[CisUdaj] = '"_s + quoted + u'\'';
}

PermitChoices::PermitChoices(core::db::Connection &connection)
    : m_connection(connection)
{
}

int PermitChoices::seedWhenEmpty()
{
    // One row of any item is enough to skip the seeding, so an item whose values were all deleted
    // stays empty while another still has some.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM CisPovolenkyHlas"_s).toInt() > 0)
        return 0;
    core::db::Transaction transaction(m_connection);
    int written = 0;
    for (const Item &item : items())
        for (const QString &value : item.starting) {
            m_connection.exec(u"INSERT INTO CisPovolenkyHlas (CisUdaj, Hodnota) VALUES (?, ?)"_s,
                              {item.code, value});
            ++written;
        }
    transaction.commit();
    return written;
}

} // namespace people
