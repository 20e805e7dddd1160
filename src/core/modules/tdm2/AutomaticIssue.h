#pragma once

#include <QString>

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace core::modules::tdm2 {

class IssueForm;
class StorePicker;

// The stock issue made at once for the material of a maintenance record: the
// store to issue from, the issue document (through the plugged issue form),
// the document number, price and Dim4 taken over by the material rows, and
// the record's material cost summed again.
class AutomaticIssue
{
public:
    explicit AutomaticIssue(TDM2 &dm);

    void setStorePicker(StorePicker *picker) { m_picker = picker; }
    void setIssueForm(IssueForm *form) { m_form = form; }
    IssueForm *issueForm() const { return m_form; }

    // Leaves DMsklad.fftCisSklad on the store chosen; true when one was.
    bool VyberSklad();
    // Issues the rows not yet issued (with a store, only the rows of that
    // store); true when the issue form was confirmed.
    bool issue(const QString &store);

private:
    bool stockWorkRunning();
    void takeOverDocument(const QString &store);
    void sumMaterialCost();

    TDM2 &m_dm;
    TDM &m_main;
    StorePicker *m_picker = nullptr;
    IssueForm *m_form = nullptr;
};

} // namespace core::modules::tdm2
