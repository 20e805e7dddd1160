#pragma once

#include <QCoreApplication>
#include <QString>

namespace handheld::maintenance {

// The new-report screen's messages and markers ("IDS_" + number where the
// text has one), Czech source texts under the translation context
// NewReportTexts.
class NewReportTexts
{
    Q_DECLARE_TR_FUNCTIONS(NewReportTexts)

public:
    enum Id {
        MaxDveFotografie = 552,
        VymazatHlaseni = 575,
        HlasovaZprava = 1070,
        VideoZprava = 1072,
        UdrzbaHlasovaZprava = 1075,
        UdrzbaVideo = 1078,
        VymazatHlasovouZpravu = 1373,
    };

    static QString text(Id id);
    // The question after a report type that asks for the EWO analysis.
    static QString fillEwo();
    // A press of the voice button without a microphone.
    static QString noMicrophone();
    // A recording the recorder did not write.
    static QString recordingNotSaved();
    // A downtime start that is no date or time.
    static QString badDate(const QString &format);
    static QString badTime();
    // A chosen or photographed file that does not read as a picture.
    static QString notAPicture(const QString &path);
};

} // namespace handheld::maintenance
