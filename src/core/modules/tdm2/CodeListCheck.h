#pragma once

#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Field;
class TableDataset;
} // namespace core::data

namespace core::modules::tdm2 {

// A value typed into a row must be listed in a code list (VAT rates, units):
// an unlisted one is cleared after "Hodnota není v číselníku. <check>:<value>".
// A null value passes without a look-up.
class CodeListCheck
{
public:
    CodeListCheck(data::TableDataset &list, QString listField, Prompt &prompt);

    void check(data::Field &value, const QString &checkName);

private:
    data::TableDataset &m_list;
    QString m_listField;
    Prompt &m_prompt;
};

} // namespace core::modules::tdm2
