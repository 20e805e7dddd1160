#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
}

namespace purchasing::orders {

// What the two customers' own installations change in the order mail. The
// Larmet installation writes from the user's own address, names the mail by
// the order layout chosen last, signs it with the issuer and its company
// footer and offers the order's files; the Korvel installation sends every
// order mail to its fixed order mailbox too, unnamed.
struct OrderMailVariant
{
    bool larmet = false;
    QStringList footer;   // Larmet: the company footer's lines (Purchasing/LarmetMailFooter)
    QString orderMailbox; // Korvel: the fixed order mailbox (SMTP/BlindCopy); none elsewhere
    QString lastLayout;   // the name of the order layout chosen last (Larmet subjects)

    // This workstation's variant, from its settings.
    static OrderMailVariant read(core::modules::TDM &main, const QSettings &registry);

    // Larmet: the subject by the layout chosen last.
    static QString larmetSubject(const QString &layout, const QString &number);
    // Larmet: what follows the body as it is written (the greeting keeps its
    // umlaut and sharp s): an empty line, the greeting, the issuer with the
    // address, an empty line and the footer.
    QString signature(const core::data::Dataset &order) const;
};

} // namespace purchasing::orders
