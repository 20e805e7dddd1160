#pragma once

#include "purchasing/partners/AresClient.h"

#include <QCoreApplication>

#include <vector>

namespace core::data {
class Dataset;
}

namespace purchasing::partners {

// The partner's stored values beside the register's, row by row ("Název",
// "Ulice", "PSČ", "Místo (obec)", "DIČ (plátce DPH)"), and the update that
// writes the register's values into the partner.
class AresComparison
{
    Q_DECLARE_TR_FUNCTIONS(TfrmARES)

public:
    struct Row
    {
        QString label;
        QString field; // the partner's field
        QString stored;
        QString found;
        bool differs() const { return stored != found; }
    };

    // The stored values of the partner the dataset stands on.
    explicit AresComparison(const core::data::Dataset &partner);

    // The seat's values; rows take the non-empty ones.
    void take(const AresSubject &subject);
    // An office in the partner's town replaces street, post code and town.
    void takeOffice(const AresAddress &office);

    const std::vector<Row> &rows() const { return m_rows; }
    bool anyDiffers() const;
    // The register's seat lies in another town than the stored, non-empty one.
    bool townDiffers() const;
    QString storedTown() const;

    // "Aktualizovat vše": name, street, town, post code and VAT number as
    // looked up (an empty value clears its field), each cut to its field's
    // width, in one post through the partner rules.
    void write(core::data::Dataset &partner) const;

    // The result list's outcome text.
    QString outcome(const QString &ico) const;

private:
    Row &row(const QString &field);
    void show(const QString &field, const QString &value);

    std::vector<Row> m_rows;
    // What the update writes.
    QString m_name;
    QString m_street;
    QString m_town;
    QString m_postCode;
    QString m_vat;
};

} // namespace purchasing::partners
