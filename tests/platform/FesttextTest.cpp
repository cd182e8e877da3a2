#include <gtest/gtest.h>

#include "platform/Festtext.h"

#include <QHash>

using namespace Plattform;

namespace {
const void* block(const QString& s)
{
    return const_cast<QString&>(s).data_ptr().d_ptr();
}
} // namespace

TEST(Festtext, TextKommtUnveraendertZurueck)
{
    // Texts as users write them: umlauts, ß, a character outside 16 bits, an embedded zero,
    // a leading blank, and a text longer than 65,535 characters (the length takes two cells).
    const QString fälle[] = {
        QStringLiteral("Größe"), QStringLiteral("v"), QString::fromUtf8("Zeit \xF0\x9D\x9C\x8F"),
        QString(QStringLiteral("a\0b")), QStringLiteral(" m/s^2"), QString(70000, QChar(u'x')) + u'y',
    };
    for (const QString& f : fälle) {
        const Festtext t(f);
        EXPECT_EQ(t.text(), f);
        EXPECT_EQ(t.size(), f.size());
        EXPECT_EQ(t.view(), QStringView(f));
        EXPECT_TRUE(t == f);
        EXPECT_EQ(t.text().constData()[t.size()], QChar(u'\0')) << "a QString's text ends with a zero";
    }
}

TEST(Festtext, LeerUndNullSindDasselbe)
{
    const Festtext a, b{QString()}, c(QStringLiteral("")), d(QStringView(u""));
    for (const Festtext* t : {&a, &b, &c, &d}) {
        EXPECT_TRUE(t->isEmpty());
        EXPECT_TRUE(t->text().isNull());
        EXPECT_TRUE(*t == QString());
        EXPECT_TRUE(*t == QStringLiteral(""));
    }
    Festtext e(QStringLiteral("x"));
    e.clear();
    EXPECT_TRUE(e.isEmpty());
}

TEST(Festtext, TeiltDenBlockMitSeinenQStrings)
{
    const Festtext t(QStringLiteral("Beschleunigung"));
    const QString a = t.text();
    const QString b = t;
    EXPECT_EQ(block(a), block(b));
    // Taken back without a copy, and a copy of the handle keeps the same block.
    const Festtext u(a);
    EXPECT_EQ(block(u.text()), block(a));
    Festtext v;
    v = t;
    EXPECT_EQ(block(v.text()), block(a));
}

TEST(Festtext, FremdeQStringsWerdenKopiert)
{
    // A literal, a text with room to spare, a part of a longer text: none has the layout of a
    // Festtext, so each is copied, and a later change of the QString does not reach the copy.
    QString reserviert = QStringLiteral("abc");
    reserviert.reserve(100);
    QString vorne = QStringLiteral("xxabc");
    vorne.remove(0, 2);
    for (QString* s : {&reserviert, &vorne}) {
        const Festtext t(*s);
        EXPECT_EQ(t.text(), QStringLiteral("abc"));
        s->append(u'!');
        EXPECT_EQ(t.text(), QStringLiteral("abc"));
    }
    const Festtext literal(QStringLiteral("abc"));
    EXPECT_EQ(literal.text(), QStringLiteral("abc"));
}

TEST(Festtext, AenderungEinesGeteiltenQStringsTrenntSich)
{
    const Festtext t(QStringLiteral("Masse"));
    QString s = t;
    s[0] = u'K';
    s.append(QStringLiteral("n"));
    EXPECT_EQ(s, QStringLiteral("Kassen"));
    EXPECT_EQ(t.text(), QStringLiteral("Masse"));
    // The handle outlives the QString it was made from, and the QString the handle.
    QString übrig;
    {
        Festtext kurz(QStringLiteral("Tempo").repeated(3));
        übrig = kurz;
    }
    EXPECT_EQ(übrig, QStringLiteral("TempoTempoTempo"));
    Festtext lang;
    {
        QString quelle = QStringLiteral("Ort");
        lang = Festtext(quelle).text();
    }
    EXPECT_EQ(lang.text(), QStringLiteral("Ort"));
}

TEST(Festtext, VergleichUndStreuwert)
{
    const Festtext a(QStringLiteral("Ort")), b(QStringLiteral("Ort")), c(QStringLiteral("ort"));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c) << "exact, as QString compares";
    EXPECT_EQ(qHash(a), qHash(QStringLiteral("Ort")));
    EXPECT_EQ(a + QStringLiteral("1"), QStringLiteral("Ort1"));
    EXPECT_EQ(QLatin1StringView("x") + a, QStringLiteral("xOrt"));
}
