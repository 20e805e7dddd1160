#pragma once

#include <QString>

namespace core::data {
class TableDataset;
}

namespace purchasing::requests {

// "Zkratka" of an enquiry (PoptH) left empty takes the start of its "Text
// před" when the user leaves that text.
class EnquiryShortName
{
public:
    static constexpr int length = 20;

    // An unfinished current enquiry with an empty Zkratka takes the first
    // characters of text and stays in edit, to be stored with the enquiry.
    static void fill(core::data::TableDataset &enquiry, const QString &text);
};

} // namespace purchasing::requests
