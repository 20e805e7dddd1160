#pragma once

#include <QString>

namespace core::requests {

// What a screen hands the invoice screen: the invoice to stand on and a
// filter the list opens with (the lamp lit). Travels as a small JSON object
// in the call's argument; a plain text is an invoice number to stand on.
struct InvoicePickerRequest
{
    QString icf;
    QString filter;

    QString toArgument() const;
    static InvoicePickerRequest fromArgument(const QString &argument);
};

} // namespace core::requests
