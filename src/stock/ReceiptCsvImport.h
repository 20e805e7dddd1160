#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::log {
class VypisLog;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

// "Import CSV" of the receipt: "ImportPrijem.csv" beside the reader's file,
// a header line, then code;quantity;unit price;location per line, numbers in
// the workstation's format. Each line known to the catalogue becomes a
// receipt line numbered by its line in the file (the header is line 1);
// unknown codes go to the listing. A number that cannot be read stops the
// import with the lines before it kept.
class ReceiptCsvImport
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmPrijemka)

public:
    ReceiptCsvImport(core::modules::TDMsklad &stock, core::Prompt &prompt,
                     core::log::VypisLog *listing);

    // The file beside the reader's file (UisParam.CteckaPath); empty without one.
    static QString fileBeside(const QString &readerPath);

    // Told the share read, at most every 100 ms.
    void setProgress(std::function<void(int percent)> progress)
    {
        m_progress = std::move(progress);
    }

    // The lines imported; -1 when the file was not read.
    int run(const QString &path, const QLocale &locale = QLocale());

private:
    core::modules::TDMsklad &m_stock;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    std::function<void(int)> m_progress;
};

} // namespace stock
