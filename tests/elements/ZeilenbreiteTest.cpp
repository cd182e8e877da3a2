#include "elements/Zeilenbreite.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Applikation;

namespace {

// Every character one unit wide, a "W" three; notes what was measured.
struct Zählmaß {
    qsizetype messungen = 0, längstes = 0;
    Zeilenbreite::Maß maß()
    {
        return [this](QStringView t) {
            ++messungen;
            längstes = std::max(längstes, t.size());
            return double(t.size() + 2 * t.count(u'W'));
        };
    }
};

TEST(Zeilenbreite, LängsterPassenderAnfang)
{
    Zählmaß z;
    const QString text = QStringLiteral("abcWdefg");
    for (qsizetype schätzung : {0, 1, 5, 100}) {
        EXPECT_EQ(Zeilenbreite::passendeLänge(text, 6.0, schätzung, z.maß()), 4) << schätzung; // "abcW" = 6
        EXPECT_EQ(Zeilenbreite::passendeLänge(text, 5.9, schätzung, z.maß()), 3) << schätzung;
        EXPECT_EQ(Zeilenbreite::passendeLänge(text, 10.0, schätzung, z.maß()), 8) << schätzung;
    }
    // Nothing fits: still one character, so that a printed line always moves on.
    EXPECT_EQ(Zeilenbreite::passendeLänge(text, 0.5, 3, z.maß()), 1);
    EXPECT_EQ(Zeilenbreite::passendeLänge(QString(), 5.0, 3, z.maß()), 0);
}

TEST(Zeilenbreite, TeiltKeinErsatzpaar)
{
    Zählmaß z;
    const QString text = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("cd");
    EXPECT_EQ(Zeilenbreite::passendeLänge(text, 3.0, 3, z.maß()), 2);
    EXPECT_EQ(Zeilenbreite::passendeLänge(text, 4.0, 3, z.maß()), 4);
    EXPECT_EQ(Zeilenbreite::passendeLänge(text.mid(2), 1.0, 1, z.maß()), 2); // at the start: the whole pair
}

// A line of ten million characters: only stretches of about twice what fits are measured, and few
// of them, however far off the first guess is.
TEST(Zeilenbreite, MisstNurWasPasstUndWenigMehr)
{
    const QString lang(10'000'000, u'a');
    for (qsizetype schätzung : {1, 150, 300, 100'000}) {
        Zählmaß z;
        EXPECT_EQ(Zeilenbreite::passendeLänge(lang, 300.0, schätzung, z.maß()), 300);
        EXPECT_LE(z.längstes, schätzung > 1000 ? schätzung : 2 * 300 + 2) << schätzung;
        EXPECT_LE(z.messungen, 40) << schätzung;
    }
}

TEST(Zeilenbreite, UmbruchNachDemLetztenLeerzeichen)
{
    Zählmaß z;
    qsizetype schätzung = 4;
    // "ein Wort" is 10 wide: broken after the blank, which stays with the first line.
    EXPECT_EQ(Zeilenbreite::umbruch(u"ein Wort und", 9.0, schätzung, z.maß()), 4);
    EXPECT_EQ(schätzung, 7); // "ein Wor" fitted
    EXPECT_EQ(Zeilenbreite::umbruch(u"ein\tWort", 6.0, schätzung, z.maß()), 4);
    // No blank (or only at the start): broken where the width ends.
    EXPECT_EQ(Zeilenbreite::umbruch(u"abcdefgh", 5.0, schätzung, z.maß()), 5);
    EXPECT_EQ(Zeilenbreite::umbruch(u" abcdefgh", 5.0, schätzung, z.maß()), 5);
    // What fits stays whole.
    EXPECT_EQ(Zeilenbreite::umbruch(u"a b", 5.0, schätzung, z.maß()), 3);
}

} // namespace
