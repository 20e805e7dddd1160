#pragma once

namespace core::modules::tdm2 {

// The automatic issue form: it files one stock issue document for the
// material rows of DM2.fftUdrzbyMat not yet issued (with the main window's
// JeVydejSklad set, only those of VydejSklad) inside the caller's
// transaction, and leaves DMsklad.fftSklDokR on the saved document's rows.
// The stock documents implement it and plug it into TDM2; unplugged, nothing
// is issued.
class IssueForm
{
public:
    virtual ~IssueForm() = default;

    // True when the user confirmed and the document was saved.
    virtual bool run() = 0;
};

} // namespace core::modules::tdm2
