#include "platform/Eigenschaftsbeutel.h"

#include <gtest/gtest.h>

using Plattform::Eigenschaftsbeutel;

TEST(Eigenschaftsbeutel, VorgabenWerdenNichtGespeichert)
{
    Eigenschaftsbeutel b;
    b.schreiben(QStringLiteral("Farbe"), QStringLiteral("rot"), QStringLiteral("Weiß"));
    b.schreiben(QStringLiteral("Größe"), QStringLiteral("8"), QStringLiteral("8"));
    EXPECT_EQ(b.text(), QByteArray("Farbe = rot\n"));
    EXPECT_EQ(b.lesen(QStringLiteral("Größe"), QStringLiteral("8")), QStringLiteral("8"));
    b.schreiben(QStringLiteral("Farbe"), QStringLiteral("Weiß"), QStringLiteral("Weiß"));
    EXPECT_FALSE(b.enthält(QStringLiteral("Farbe")));
}

TEST(Eigenschaftsbeutel, TextLesen)
{
    const Eigenschaftsbeutel b = Eigenschaftsbeutel::ausText(
        QByteArray("Titel = a = b\r\nohne Trenner\nTitel = Straße\nLeer = \n"));
    EXPECT_EQ(b.lesen(QStringLiteral("Titel")), QStringLiteral("Straße")); // the later line wins
    EXPECT_TRUE(b.enthält(QStringLiteral("Leer")));
    EXPECT_EQ(b.lesen(QStringLiteral("Leer"), QStringLiteral("x")), QString());
    EXPECT_EQ(b.lesen(QStringLiteral("ohne Trenner"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(Eigenschaftsbeutel::ausText(b.text()).text(), b.text());
}
