#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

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

// The reader's file into the lines of a document (DMsklad.fftSklDokR): a
// header line, then "code;quantity" per line. An issue takes a code when the
// document's store (or, issuing from the catalogue, any store) holds it, at
// that stock row's price; a receipt or a transfer when the catalogue knows
// it, priced by the line rules. Every line keeps its line number as Por.
// Refused codes go to the listing; at the end the file is deleted as the
// user's settings say.
class ReaderImport
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    struct Settings
    {
        QString path;              // UisParam.CteckaPath
        bool deleteAtOnce = false; // UisParam.CteckaDelete
        bool anyStore = false;     // Param.JeVydejzMatCis
        QString quantityField = QStringLiteral("Vydej");
        bool fromCatalogue = false; // a receipt's or a transfer's lines
        QString location = {};      // a receipt into a store of one location
    };

    // Files above this size are refused.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    ReaderImport(core::modules::TDMsklad &stock, core::Prompt &prompt,
                 core::log::VypisLog *listing);

    // The lines imported; -1 when nothing was read.
    int run(const Settings &settings);

    // The reader's file read whole; nothing, after telling the user why,
    // when no path is set, the file is missing, cannot be opened (held by
    // another program) or is larger than maxFileBytes.
    static std::optional<QByteArray> readFile(core::Prompt &prompt, const QString &path);

    // The imported file deleted at once or after the user's "Yes"; a failed
    // delete is told.
    static void offerDeletion(core::Prompt &prompt, const QString &path, bool atOnce);

private:
    void finish(const Settings &settings, bool logged);

    core::modules::TDMsklad &m_stock;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
};

} // namespace stock
