// The helper that runs a step as an ordinary user: a child that crashes or fails is a failure of
// the test, never a skip, and says what happened.
#include "tests/AlsBenutzer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

TEST(AlsBenutzer, AbbrechendesKindScheitert)
{
    const TestHilfe::BenutzerLauf lauf = TestHilfe::alsGewöhnlicherBenutzer([]() -> QString {
        std::fputs("vor dem Abbruch\n", stderr);
        std::abort();
    });
    EXPECT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gescheitert) << lauf.befund.toStdString();
    EXPECT_TRUE(lauf.befund.contains(QStringLiteral("signal %1").arg(SIGABRT))) << lauf.befund.toStdString();
    EXPECT_TRUE(lauf.befund.contains(QStringLiteral("vor dem Abbruch"))) << lauf.befund.toStdString();
}

TEST(AlsBenutzer, KindMitCodeEinsScheitert)
{
    const TestHilfe::BenutzerLauf lauf = TestHilfe::alsGewöhnlicherBenutzer([]() -> QString {
        std::fputs("Bericht des Kindes\n", stderr);
        std::fflush(stderr);
        ::_exit(1);
    });
    EXPECT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gescheitert) << lauf.befund.toStdString();
    EXPECT_TRUE(lauf.befund.contains(QStringLiteral("exit code 1"))) << lauf.befund.toStdString();
    EXPECT_TRUE(lauf.befund.contains(QStringLiteral("Bericht des Kindes"))) << lauf.befund.toStdString();
}
