/*
 * Checks that enabling a running timer keeps its timer id, and that an enabled timer with interval
 * 0 stays stopped until a non-zero interval starts it.
 */
#include <gtest/gtest.h>

#include "platform/steuerelemente/Zeitgeber.h"

TEST(Zeitgeber, EinschaltenStartetNichtNeu)
{
    Zeitgeber tim(QStringLiteral("timTimer"), nullptr, 500);
    EXPECT_FALSE(tim.Laeuft());
    tim.SetEnabled(true);
    ASSERT_TRUE(tim.Laeuft());
    const int id = tim.TimerId();
    tim.SetEnabled(true);
    EXPECT_EQ(tim.TimerId(), id);
    tim.SetEnabled(false);
    EXPECT_FALSE(tim.Laeuft());
    // An interval of 0 never runs.
    tim.SetInterval(0);
    tim.SetEnabled(true);
    EXPECT_FALSE(tim.Laeuft());
    tim.SetInterval(1000);
    EXPECT_TRUE(tim.Laeuft());
}
