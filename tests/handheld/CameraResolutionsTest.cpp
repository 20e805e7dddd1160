#include "CodeImages.h"

#include "handheld/scanning/CameraResolutions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::scanning::CameraResolutions;
using handheld::scanning::CaptureSetting;

namespace {

TEST(CameraResolutions, OneEntryPerSizeWithItsFastestRateLargestFirst)
{
    // As a camera lists them: sizes repeated with other rates, in no order.
    const QList<CaptureSetting> offered{
        {640, 480, 15}, {1920, 1080, 30}, {640, 480, 29.97}, {1280, 720, 60},
        {640, 480, 25}, {1920, 1080, 5},  {320, 240, 30},    {1280, 720, 10},
    };
    const auto kept = CameraResolutions::reduce(offered);
    EXPECT_EQ(kept, (QList<CaptureSetting>{
                        {1920, 1080, 30}, {1280, 720, 60}, {640, 480, 29.97}, {320, 240, 30}}));

    handheldtest::ImageFrameSource camera;
    camera.offered = offered;
    CameraResolutions resolutions;
    resolutions.update(&camera);
    EXPECT_EQ(resolutions.labels(), (QStringList{u"1920 x 1080 x 30fps "_s, u"1280 x 720 x 60fps "_s,
                                                 u"640 x 480 x 30fps "_s, u"320 x 240 x 30fps "_s}));
    EXPECT_EQ(resolutions.indexOf({640, 480}), 2);
    EXPECT_EQ(resolutions.indexOf({800, 600}), -1);

    // An entry is applied with its own rate; the camera's size comes back.
    EXPECT_EQ(resolutions.apply(1), QSize(1280, 720));
    EXPECT_EQ(resolutions.apply(4), QSize());
    EXPECT_EQ(camera.applied, 1);

    resolutions.update(nullptr);
    EXPECT_TRUE(resolutions.labels().isEmpty());
    EXPECT_EQ(resolutions.apply(0), QSize());
}

TEST(CameraResolutions, TheStoredSizeIsAppliedOnlyWhenTheCameraCapturesAnother)
{
    struct Case
    {
        QSize current;
        QSize stored;
        QSize expected;
        int applied;
    };
    for (const auto &[current, stored, expected, applied] : {
             Case{{1920, 1080}, {640, 480}, {640, 480}, 1},
             Case{{640, 480}, {640, 480}, {640, 480}, 0},
             Case{{1920, 1080}, {800, 600}, {1920, 1080}, 0},
         }) {
        handheldtest::ImageFrameSource camera;
        camera.offered = {{1920, 1080, 30}, {640, 480, 30}};
        camera.current = current;
        CameraResolutions resolutions;
        resolutions.update(&camera);
        resolutions.applyStored(stored);
        EXPECT_EQ(camera.current, expected) << stored.width();
        EXPECT_EQ(camera.applied, applied) << stored.width();
    }
}

} // namespace
