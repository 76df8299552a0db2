#include "ui/PathLabel.h"

#include <QFont>
#include <gtest/gtest.h>

// The heights a label gives are remembered per width: a new text or font
// must give new ones, a longer path more lines at the same width.
TEST(PathLabelTest, HeightsFollowTheTextAndTheFont)
{
    PathLabel label(QStringLiteral("Directory: /home"), nullptr);
    const int width = 120;
    const int oneLine = label.heightForWidth(width);
    EXPECT_EQ(label.heightForWidth(width), oneLine);

    label.setText(QStringLiteral("Directory: /home/player/.loki/ut/System/with/a/long/folder/name"));
    const int lines = label.heightForWidth(width);
    EXPECT_GT(lines, 2 * oneLine - 4) << "a long path takes more lines";
    EXPECT_LT(label.heightForWidth(4 * width), lines);

    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    EXPECT_GT(label.heightForWidth(width), lines) << "a larger font takes more room";

    label.setText(QStringLiteral("Directory: /home"));
    label.setFont(QFont());
    EXPECT_EQ(label.heightForWidth(width), oneLine);
}
