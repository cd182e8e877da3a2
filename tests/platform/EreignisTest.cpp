/*
 * Checks that an Ereignis calls its handlers in the order they were connected, passing the fired
 * arguments. A handler connected during a firing first runs at the next firing. A handler may also
 * fire the event again and disconnect another handler.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Ereignis.h"

using Plattform::Ereignis;

TEST(Ereignis, RuftHandlerInReihenfolgeMitArgumenten)
{
    Ereignis<int, QString> e;
    QStringList log;
    e.verbinden([&](int n, QString t) { log << QString("a%1%2").arg(n).arg(t); });
    e.verbinden([&](int n, QString t) { log << QString("b%1%2").arg(n).arg(t); });
    e(3, "x");
    EXPECT_EQ(log, QStringList({"a3x", "b3x"}));
}

TEST(Ereignis, VerbindenWährendAuslösenGiltAbNächstemMal)
{
    Ereignis<> e;
    int a = 0, b = 0;
    e.verbinden([&] {
        ++a;
        if (a == 1)
            for (int i = 0; i < 50; ++i) // the list grows and reallocates under the running handler
                e.verbinden([&] { ++b; });
    });
    e();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    e();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 50);
}

TEST(Ereignis, ErneutesAuslösenUndTrennenImHandler)
{
    Ereignis<int> e;
    std::vector<int> log;
    std::size_t zweiter = 0;
    e.verbinden([&](int n) {
        log.push_back(n);
        if (n > 0)
            e(n - 1);
        // The innermost call, e(0), disconnects the second handler first, so none of the three
        // nested firings reaches it; the two later trennen calls for the same id change nothing.
        e.trennen(zweiter);
    });
    zweiter = e.verbinden([&](int n) { log.push_back(100 + n); });
    e(2);
    EXPECT_EQ(log, (std::vector<int>{2, 1, 0}));
    EXPECT_FALSE(log.empty());
}
