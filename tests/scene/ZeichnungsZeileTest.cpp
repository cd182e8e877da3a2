// Drawing lines turned into faces: the value's colour and points, every keyword with each axis,
// the measures of a body, and lines that cannot be read.
#include "Szenenraeume.h"

#include "run/mAblaufsteuerung.h"

#include <cmath>

using namespace Applikation;
using namespace Applikation::mZeichnungsraum;

namespace {

const double Pi = 3.14159265358979;

class ZeichnungsZeile : public Szenenräume {
protected:
    void TearDown() override
    {
        mAblaufsteuerung::Hauptfenster = {};
        Szenenräume::TearDown();
    }
    static void zeile(const QString& befehl, const QString& wert, const char* name = "T")
    {
        ZeichnungsZeileHinzufügen(QString::fromUtf8(name), befehl, wert);
    }
    // One object drawn with the drawing "T", built.
    static cObjekt& bauen(short rot = 0, short grün = 0, short blau = 0)
    {
        cObjekt& o = objekt("A");
        o.ZeichnungsName = QStringLiteral("T");
        o.setFarbeRot(rot);
        o.setFarbeGrün(grün);
        o.setFarbeBlau(blau);
        ZeichnungenAktualisieren();
        return o;
    }
    // Point j (from 1) of face f.
    static const Raumvektor& punkt(int f, int j) { return PunktNr(FlächeNr(f).ErsterPunkt + j - 1); }
};

void erwarte(const Raumvektor& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

TEST_F(ZeichnungsZeile, FarbeModusUndPunkte)
{
    struct Fall {
        const char* wert;
        double rot, grün, blau;
        short modus;
        std::vector<Raumvektor> punkte;
    };
    const std::vector<Fall> fälle{
        // Without a prefix the face takes its object's colour.
        {"0;0;0;1;0;0;1;1;0", 0, 128, 0, 13, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"#255;0;0;0;0;0;1;0;0;1;1;0", 255, 0, 0, 13, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"*255;0;0;0;0;0;1;0;0;1;1;0", 255, 0, 0, 5, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        // The colour may end at "*"; "|" closes a point, missing coordinates are 0.
        {"#-255;1,5;3*1;2|3;4;5|6", -255, 1.5, 3, 13, {{1, 2, 0}, {3, 4, 5}, {6, 0, 0}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.wert);
        leeren();
        zeile(QStringLiteral("Polygon"), QString::fromUtf8(f.wert));
        bauen(0, 128, 0);
        ASSERT_EQ(AnzahlFlächen(), 1);
        const Fläche& fl = FlächeNr(1);
        EXPECT_EQ(fl.FarbeRot, f.rot);
        EXPECT_EQ(fl.FarbeGrün, f.grün);
        EXPECT_EQ(fl.FarbeBlau, f.blau);
        EXPECT_EQ(fl.Zeichenmodus, f.modus);
        ASSERT_EQ(fl.AnzahlPunkte, static_cast<int>(f.punkte.size()));
        for (int j = 1; j <= fl.AnzahlPunkte; ++j)
            erwarte(punkt(1, j), f.punkte[j - 1].x, f.punkte[j - 1].y, f.punkte[j - 1].z);
        // The value keeps the ";" the evaluation appended.
        EXPECT_EQ(Zeichnungen[0].Wert, QString::fromUtf8(f.wert) + QLatin1Char(';'));
        EXPECT_TRUE(Zeichnungsfehler.isEmpty()) << Zeichnungsfehler.join(u'\n').toStdString();
    }
}

TEST_F(ZeichnungsZeile, PfeileNehmenIhreFarbe)
{
    zeile(QStringLiteral("Polygon"), QStringLiteral("0;0;0;1;0;0;1;1;0"), "Vektor");
    mVektorraum::ErzeugeVektor(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("v"), 1,
                               1, 0, 0, 0, 10, 20, 30.5);
    ZeichnungenAktualisieren();
    ASSERT_EQ(AnzahlFlächen(), 1);
    EXPECT_EQ(FlächeNr(1).KörperNummer, 1);
    EXPECT_EQ(FlächeNr(1).FarbeBlau, 30.5);
}

TEST_F(ZeichnungsZeile, SchwerpunktUndKommentar)
{
    zeile(QStringLiteral("Schwerpunkt"), QStringLiteral("0;0,5;0"));
    zeile(QStringLiteral("'Kommentar"), QStringLiteral("@"));
    bauen();
    EXPECT_EQ(AnzahlFlächen(), 0);
    erwarte(KörperNr(1).Schwerpunkt, 0, 0.5, 0);
    EXPECT_EQ(Zeichnungen[1].Wert, QStringLiteral("@"));

    // A "|" ends the reference point early; the later coordinates stay as they were.
    Körper k;
    k.Schwerpunkt = {1, 2, 3};
    KörperListe.push_back(k);
    QString befehl = QStringLiteral("Schwerpunkt");
    QString wert = QStringLiteral("7;8|9");
    EXPECT_TRUE(ZeichnungsZeileAuswerten(befehl, wert).isEmpty());
    erwarte(KörperListe.back().Schwerpunkt, 7, 8, 3);
}

// Face and point counts and chosen points of every keyword, with each axis.
TEST_F(ZeichnungsZeile, Schlüsselwörter)
{
    const double s10 = Pi / 10, s8 = Pi / 8;
    struct Fall {
        const char* befehl;
        const char* wert;
        int flächen, punkte;
        int fläche, ecke; // a chosen point: corner of face
        Raumvektor soll;
    };
    const std::vector<Fall> fälle{
        {"Quader", "0;0;0;1;1;1", 6, 24, 1, 1, {0, 0, 1}},
        {"Quader", "0;0;0;1;1;1", 6, 24, 6, 4, {1, 1, 0}},
        {"Kugel", "-1;-1;-1;1;1;1", 200, 800, 1, 1, {-1, 0, 0}},
        {"Kugel", "-1;-1;-1;1;1;1", 200, 800, 200, 3, {1, 0, 0}},
        // A disc: default axis x, then z, y, and axis points that only look like x.
        {"Kreis", "0;0;0;2;4;6", 1, 20, 1, 1, {1, 2, 6}},
        {"Kreis", "0;0;0;2;4;6", 1, 20, 1, 6, {1, 4, 3}},
        {"Kreis", "0;0;0;2;4;6;0;0;1", 1, 20, 1, 1, {1, 4, 3}},
        {"Kreis", "0;0;0;2;4;6;0;0;1", 1, 20, 1, 6, {2, 2, 3}},
        {"Kreis", "0;0;0;2;4;6;0;-1;0", 1, 20, 1, 1, {1, 2, 6}},
        {"Kreis", "0;0;0;2;4;6;0;-1;0", 1, 20, 1, 6, {2, 2, 3}},
        {"Kreis", "0;0;0;2;4;6;1,000;0;-0", 1, 20, 1, 1, {1, 2, 6}},
        {"Kreis", "0;0;0;2;4;6;2;0;0", 1, 20, 1, 1, {1, 4, 3}},
        {"Kreis", "0;0;0;2;4;6;0,6;0,8;0", 1, 20, 1, 1, {1, 4, 3}},
        // A cylinder: caps at point 1's end, then point 2's; the mantle closes.
        {"Zylinder", "0;0;0;2;4;6", 22, 120, 1, 1, {0, 2, 6}},
        {"Zylinder", "0;0;0;2;4;6", 22, 120, 2, 1, {2, 2, 6}},
        {"Zylinder", "0;0;0;2;4;6", 22, 120, 22, 3, {2, 2, 6}},
        {"Zylinder", "0;0;0;2;4;6", 22, 120, 22, 4, {0, 2, 6}},
        {"Zylinder", "0;4;0;2;0;6;0;1;0", 22, 120, 1, 1, {1, 4, 6}},
        {"Zylinder", "0;0;0;2;4;6;0;1;0", 22, 120, 2, 1, {1, 4, 6}},
        {"Zylinder", "0;0;0;2;4;6;0;0;1;9;9;9", 22, 120, 1, 1, {1, 4, 0}},
        // A cone: the sign of the axis puts the base at one end and the apex at the other.
        {"Kegel", "0;0;0;2;4;6", 21, 80, 1, 1, {0, 2, 6}},
        {"Kegel", "0;0;0;2;4;6", 21, 80, 2, 3, {2, 2, 3}},
        {"Kegel", "0;0;0;2;4;6;-1;0;0", 21, 80, 21, 3, {0, 2, 3}},
        {"Kegel", "0;0;0;2;4;6;0;1;0", 21, 80, 21, 3, {1, 4, 3}},
        {"Kegel", "0;0;0;2;4;6;0;-1;0", 21, 80, 1, 1, {1, 4, 6}},
        {"Kegel", "0;0;0;2;4;6;0;-1;0", 21, 80, 2, 3, {1, 0, 3}},
        {"Kegel", "0;0;0;2;4;6;0;0;-1", 21, 80, 2, 3, {1, 2, 0}},
        {"Kegel", "0;0;0;2;4;6;0;0;1", 21, 80, 2, 3, {1, 2, 6}},
        // A spring along x: 121 faces, the last reaching a sixtieth beyond point 2.
        {"Feder", "-3;-1;-1;3;1;1", 121, 484, 1, 1, {-3, 0, 0.75}},
        {"Feder", "-3;-1;-1;3;1;1", 121, 484, 1, 3, {-2.95, std::sin(s10), std::cos(s10)}},
        {"Feder", "-3;-1;-1;3;1;1", 121, 484, 121, 3, {3.05, std::sin(s10), std::cos(s10)}},
        {"Feder", "-3;-1;-1;3;1;1;9;9;9", 121, 484, 1, 2, {-3, 0, 1}},
        // A ring: x by default, then z and y; the last step covers the first again.
        {"Ring", "-2;-2;-2;2;2;2;-1;-1;-1;1;1;1", 68, 272, 1, 1, {-2, 0, 2}},
        {"Ring", "-2;-2;-2;2;2;2;-1;-1;-1;1;1;1", 68, 272, 1, 3, {2, 2 * std::sin(s8), 2 * std::cos(s8)}},
        {"Ring", "-2;-2;-2;2;2;2;-1;-1;-1;1;1;1", 68, 272, 3, 2, {1, 0, 1}},
        {"Ring", "-2;-2;-2;2;2;2;-1;-1;-1;1;1;1", 68, 272, 65, 1, {-2, 0, 2}},
        {"Ring", "-4;-2;-1;4;2;1;-2;-1;-1;2;1;1;0;0;1", 68, 272, 1, 1, {4, 0, -1}},
        {"Ring", "-4;-2;-1;4;2;1;-2;-1;-1;2;1;1;0;0;1", 68, 272, 1, 3, {4 * std::cos(s8), 2 * std::sin(s8), 1}},
        {"Ring", "-2;-2;-2;2;2;2;-1;-1;-1;1;1;1;0;-1;0", 68, 272, 1, 1, {0, -2, 2}},
        {"Ring", "-2;-2;-2;2;2;2;-1;-1;-1;1;1;1;2;0;0", 68, 272, 1, 1, {2, 0, -2}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.wert + " face " + std::to_string(f.fläche));
        leeren();
        zeile(QString::fromUtf8(f.befehl), QString::fromUtf8(f.wert));
        bauen();
        EXPECT_TRUE(Zeichnungsfehler.isEmpty()) << Zeichnungsfehler.join(u'\n').toStdString();
        EXPECT_EQ(AnzahlFlächen(), f.flächen);
        EXPECT_EQ(AnzahlPunkte(), f.punkte);
        erwarte(punkt(f.fläche, f.ecke), f.soll.x, f.soll.y, f.soll.z);
        // The default axis point is the evaluation's own: the stored line stays as written.
        EXPECT_EQ(Zeichnungen[0].Wert, QString::fromUtf8(f.wert) + QLatin1Char(';'));
    }
}

TEST_F(ZeichnungsZeile, QuaderEckenNachTabelle)
{
    zeile(QStringLiteral("Quader"), QStringLiteral("0;0;0;1;1;1"));
    bauen();
    // The six faces in order: x of A, z of A, y of B, z of B, y of A, x of B.
    const char* seiten[6] = {"x0", "z0", "y1", "z1", "y0", "x1"};
    for (int f = 1; f <= 6; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(FlächeNr(f).AnzahlPunkte, 4);
        const int a = seiten[f - 1][0] - 'x';
        const double w = seiten[f - 1][1] - '0';
        for (int j = 1; j <= 4; ++j) {
            const Raumvektor& p = punkt(f, j);
            EXPECT_EQ(a == 0 ? p.x : (a == 1 ? p.y : p.z), w);
        }
    }
    erwarte(punkt(2, 1), 0, 1, 0); // Q3
    erwarte(punkt(4, 4), 0, 0, 1); // Q11
}

TEST_F(ZeichnungsZeile, AbmessungenUndMittelpunkte)
{
    // A cube, a face at the side, and a reference point that plays no part in the measures.
    zeile(QStringLiteral("Quader"), QStringLiteral("-1;-1;-1;1;1;1"));
    zeile(QStringLiteral("Polygon"), QStringLiteral("#1;2;3;3;0;0;3;2;0;3;2;4"));
    zeile(QStringLiteral("Schwerpunkt"), QStringLiteral("9;9;9"));
    bauen();
    ASSERT_EQ(AnzahlFlächen(), 7);
    const Körper& k = KörperNr(1);
    erwarte(k.Minimum, -1, -1, -1);
    erwarte(k.Maximum, 3, 2, 4);
    erwarte(k.Abmessung, 4, 3, 5);
    erwarte(FlächeNr(1).Mittelpunkt, -1, 0, 0);
    erwarte(FlächeNr(3).Mittelpunkt, 0, 1, 0);
    erwarte(FlächeNr(6).Mittelpunkt, 1, 0, 0);
    erwarte(FlächeNr(7).Mittelpunkt, 3, 4.0 / 3.0, 4.0 / 3.0);

    // A disc across x is flat: its extent across the plane is the small width.
    leeren();
    zeile(QStringLiteral("Kreis"), QStringLiteral("0;0;0;2;4;6"));
    bauen();
    erwarte(KörperNr(1).Minimum, 1, 0, 0);
    EXPECT_NEAR(KörperNr(1).Abmessung.x, 0.00001, 1e-12);
    EXPECT_NEAR(KörperNr(1).Abmessung.y, 4, 1e-9);
    erwarte(FlächeNr(1).Mittelpunkt, 1, 2, 3);
}

// Lines that cannot be read append nothing, keep their text and name their fault once.
TEST_F(ZeichnungsZeile, FehlerhafteZeilen)
{
    struct Fall {
        const char* befehl;
        const char* wert;
        const char* grund;
    };
    const std::vector<Fall> fälle{
        // A value without any number still has too few points.
        {"Kugel", "", "'Kugel' braucht mindestens 2 Punkte"},
        {"Quader", "x;y;z", "'Quader' braucht mindestens 2 Punkte"},
        {"Quader", "#255;0", "die Farbe braucht drei Zahlen"},
        {"Quader", "#255;0;0", "'Quader' braucht mindestens 2 Punkte"},
        {"Polygon", "0;0;0;1;1;1", "'Polygon' braucht mindestens 3 Punkte"},
        {"Ring", "0;0;0;1;1;1;2;2;2", "'Ring' braucht mindestens 4 Punkte"},
        {"Feder", "1;2;3", "'Feder' braucht mindestens 2 Punkte"},
        {"quader", "0;0;0;1;1;1", "'quader' ist kein Zeichenbefehl"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.wert);
        leeren();
        QStringList gezeigt;
        mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = [&gezeigt](const QString& t) { gezeigt << t; };
        zeile(QString::fromUtf8(f.befehl), QString::fromUtf8(f.wert));
        zeile(QStringLiteral("Quader"), QStringLiteral("0;0;0;1;1;1"));
        bauen();
        ZeichnungenAktualisieren(); // a second rebuild reports nothing new
        EXPECT_EQ(AnzahlFlächen(), 6); // the good line is built
        erwarte(KörperNr(1).Schwerpunkt, 0, 0, 0);
        ASSERT_EQ(Zeichnungsfehler.size(), 1);
        const QString wert = QString::fromUtf8(f.wert) + QLatin1Char(';');
        EXPECT_EQ(Zeichnungsfehler[0], QStringLiteral("Die Zeile '") + QString::fromUtf8(f.befehl)
                                           + QStringLiteral(" = ") + wert
                                           + QStringLiteral("' der Zeichnung 'T' wird nicht gezeichnet: ")
                                           + QString::fromUtf8(f.grund) + QLatin1Char('.'));
        ASSERT_EQ(gezeigt.size(), 1);
        EXPECT_EQ(gezeigt[0], Zeichnungsfehler[0]);
        EXPECT_EQ(Zeichnungen[0].Befehl, QString::fromUtf8(f.befehl));
        EXPECT_EQ(Zeichnungen[0].Wert, wert);
    }

    // A new configuration reports the same fault again.
    ZeichnungenLöschen();
    EXPECT_TRUE(Zeichnungsfehler.isEmpty());
}

// A field that is empty or no number leaves the number read last in force, for the colour and
// the points alike, and the scan goes on: the line is drawn and named once.
TEST_F(ZeichnungsZeile, FeldOhneZahlNimmtDieZuletztGeleseneZahl)
{
    struct Fall {
        const char* wert;
        const char* grund;
        double rot, grün, blau;
        std::vector<Raumvektor> punkte;
    };
    const std::vector<Fall> fälle{
        {"1;2;x;4;5;6;7;8;9", "'x' ist keine Zahl", 0, 128, 0, {{1, 2, 2}, {4, 5, 6}, {7, 8, 9}}},
        {"1;2;3;;5;6;7;8;9", "eine Zahl fehlt", 0, 128, 0, {{1, 2, 3}, {3, 5, 6}, {7, 8, 9}}},
        {"1;2;3;4.5;5;6;7;8;9", "'4.5' ist keine Zahl", 0, 128, 0, {{1, 2, 3}, {3, 5, 6}, {7, 8, 9}}},
        {"1;2;3;1e999;5;6;7;8;9", "'1e999' ist keine Zahl", 0, 128, 0, {{1, 2, 3}, {3, 5, 6}, {7, 8, 9}}},
        // The field after the last "|" is empty and opens a point of its own.
        {"0;0;0|1;1;1|2;2;2|", "eine Zahl fehlt", 0, 128, 0, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {2, 0, 0}}},
        // The colour and the points share the number read last; before the first it is 0.
        {"#x;200;;a;2;3;4;5;6;7;8;9", "'x' ist keine Zahl", 0, 200, 200, {{200, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    };
    QStringList gezeigt;
    mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = [&gezeigt](const QString& t) { gezeigt << t; };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.wert);
        leeren();
        gezeigt.clear();
        zeile(QStringLiteral("Polygon"), QString::fromUtf8(f.wert));
        bauen(0, 128, 0);
        ZeichnungenAktualisieren(); // a second rebuild reports nothing new
        ASSERT_EQ(AnzahlFlächen(), 1);
        const Fläche& fl = FlächeNr(1);
        EXPECT_EQ(fl.FarbeRot, f.rot);
        EXPECT_EQ(fl.FarbeGrün, f.grün);
        EXPECT_EQ(fl.FarbeBlau, f.blau);
        ASSERT_EQ(fl.AnzahlPunkte, static_cast<int>(f.punkte.size()));
        for (int j = 1; j <= fl.AnzahlPunkte; ++j)
            erwarte(punkt(1, j), f.punkte[j - 1].x, f.punkte[j - 1].y, f.punkte[j - 1].z);
        ASSERT_EQ(Zeichnungsfehler.size(), 1);
        EXPECT_EQ(Zeichnungsfehler[0], QStringLiteral("Die Zeile 'Polygon = ") + QString::fromUtf8(f.wert)
                                           + QStringLiteral(";' der Zeichnung 'T' nimmt für einen Wert die "
                                                            "zuletzt gelesene Zahl: ")
                                           + QString::fromUtf8(f.grund) + QLatin1Char('.'));
        EXPECT_EQ(gezeigt.size(), 1);
    }

    // The reference point takes the number read last as well.
    leeren();
    zeile(QStringLiteral("Schwerpunkt"), QStringLiteral("1;a;3"));
    bauen();
    erwarte(KörperNr(1).Schwerpunkt, 1, 1, 3);
    EXPECT_EQ(Zeichnungsfehler.size(), 1);
}

// Many points, lines and bodies: the 16-bit lists refuse to grow and say so once.
TEST_F(ZeichnungsZeile, GrenzenDerListen)
{
    QStringList gezeigt;
    mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = [&gezeigt](const QString& t) { gezeigt << t; };
    auto polygon = [](int punkte) {
        QString wert;
        for (int i = 0; i < punkte; ++i)
            wert += QString::number(i) + QStringLiteral(";1;2;");
        return wert;
    };
    const QString zehntausend = polygon(10000);
    for (int i = 0; i < 4; ++i)
        zeile(QStringLiteral("Polygon"), zehntausend);
    zeile(QStringLiteral("Polygon"), polygon(40000));
    bauen();
    EXPECT_EQ(AnzahlFlächen(), 3);
    EXPECT_EQ(AnzahlPunkte(), 30000);
    erwarte(PunktNr(30000), 9999, 1, 2);
    ASSERT_EQ(Zeichnungsfehler.size(), 2);
    EXPECT_EQ(Zeichnungsfehler[0], QStringLiteral("Die Zeichnungen ergeben mehr als 32767 Punkte; "
                                                  "der Rest der Szene wird nicht gezeichnet."));
    EXPECT_TRUE(Zeichnungsfehler[1].endsWith(QStringLiteral("mehr als 32767 Punkte.")));
    ZeichnungenAktualisieren();
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_LT(gezeigt[0].size(), 400);

    // 5,000 lines: the points run out first; what fits is built.
    leeren();
    for (int i = 0; i < 5000; ++i)
        zeile(QStringLiteral("Quader"), QStringLiteral("0;0;0;1;1;") + QString::number(i));
    bauen();
    EXPECT_EQ(AnzahlPunkte(), 32764); // 1365 boxes and the first face of the next
    EXPECT_EQ(AnzahlFlächen(), 32764 / 4);
    EXPECT_EQ(Zeichnungsfehler.size(), 1);

    // 5,000 lines that cannot be read: one message, its length bounded.
    leeren();
    gezeigt.clear();
    for (int i = 0; i < 5000; ++i)
        zeile(QStringLiteral("Quader"), QStringLiteral("0;0;") + QString::number(i)); // one point only
    bauen();
    EXPECT_EQ(AnzahlFlächen(), 0);
    EXPECT_EQ(Zeichnungsfehler.size(), 5000);
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(gezeigt[0].count(QLatin1Char('\n')), 20);
    EXPECT_TRUE(gezeigt[0].endsWith(QStringLiteral("\n(4980 weitere Meldungen)")));

    // Faces without points run out at the face limit.
    leeren();
    bauen();
    const std::vector<Raumvektor> keine;
    for (int i = 0; i < 32767; ++i)
        ASSERT_TRUE(FlächeHinzufügen(0, 0, 0, 13, 0, 1, keine));
    EXPECT_FALSE(FlächeHinzufügen(0, 0, 0, 13, 0, 1, keine));
    EXPECT_EQ(AnzahlFlächen(), 32767);
    ASSERT_EQ(Zeichnungsfehler.size(), 1);
    EXPECT_TRUE(Zeichnungsfehler[0].contains(QStringLiteral("32767 Flächen")));

    // One object and 32767 arrows: the last arrow gets no body.
    leeren();
    objekt("A");
    for (int j = 0; j < 32767; ++j)
        ASSERT_TRUE(mVektorraum::ErzeugeVektor(QStringLiteral("S"), QStringLiteral("A"),
                                               QStringLiteral("v"), 1, 1, 0, 0, 0, 0, 0, 0));
    ZeichnungenAktualisieren();
    EXPECT_EQ(AnzahlKörper(), 32767);
    EXPECT_EQ(mVektorraum::Vektor(32766)->KörperNummer, 32767);
    EXPECT_EQ(mVektorraum::Vektor(32767)->KörperNummer, 0);
    ASSERT_EQ(Zeichnungsfehler.size(), 1);
    EXPECT_TRUE(Zeichnungsfehler[0].contains(QStringLiteral("32767 Objekte und Vektoren")));
}

} // namespace
