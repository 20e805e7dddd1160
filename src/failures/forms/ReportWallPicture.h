#pragma once

namespace failures {

class TfrmHlaseni;

// `GridHlaseniNahled`, the report timer's picture of the report list for a
// display workstation: the register shown on its list, maximised and on the
// last report, its list saved as a picture into the user's print folder.
// Nothing while a report is edited, nor for a user without a print folder.
class ReportWallPicture
{
public:
    explicit ReportWallPicture(TfrmHlaseni &form);

    void GridHlaseniNahled();

private:
    TfrmHlaseni &m_form;
};

} // namespace failures
