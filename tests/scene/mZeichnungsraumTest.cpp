// The drawing registry and the scene bodies built from it.
#include "Szenenraeume.h"

#include <array>
#include <vector>

using namespace Applikation;
using namespace Applikation::mZeichnungsraum;

namespace {

class Zeichnungsraum : public Szenenräume {
protected:
    // Adds one drawing row of name, command and value to the drawing registry.
    static void zeile(const char* name, const char* befehl, const char* wert)
    {
        ZeichnungsZeileHinzufügen(QString::fromUtf8(name), QString::fromUtf8(befehl),
                                  QString::fromUtf8(wert));
    }
};

TEST_F(Zeichnungsraum, NamenErzeugenZählenUndNachNummer)
{
    // With no drawings the lowest free number is 1; once "Rad1" exists as a drawing, the next is
    // "Rad2".
    EXPECT_EQ(ZeichnungsNameErzeugen(QStringLiteral("Rad")), QStringLiteral("Rad1"));
    EXPECT_EQ(AnzahlZeichnungen(), QStringLiteral("0"));
    EXPECT_EQ(ListeZeichnungen(), QStringLiteral("<Leer>"));
    zeile("Rad", "Kugel", "1");
    zeile("Rad", "Kreis", "2");
    zeile("Rad1", "Kugel", "3");
    zeile("Auto", "Quader", "4");
    EXPECT_EQ(ZeichnungsNameErzeugen(QStringLiteral("Rad")), QStringLiteral("Rad2"));
    EXPECT_TRUE(ZeichnungVorhanden(QStringLiteral("Rad1")));
    EXPECT_FALSE(ZeichnungVorhanden(QStringLiteral("rad")));
    // The count is given as text and counts distinct names: four rows but only Rad, Rad1 and Auto.
    EXPECT_EQ(AnzahlZeichnungen(), QStringLiteral("3"));
    // Numbers follow the order in which names first appear, counting from 1; 0 and 4 give empty
    // text.
    EXPECT_EQ(ZeichnungsNameNachNummer(1), QStringLiteral("Rad"));
    EXPECT_EQ(ZeichnungsNameNachNummer(3), QStringLiteral("Auto"));
    EXPECT_TRUE(ZeichnungsNameNachNummer(4).isEmpty());
    EXPECT_TRUE(ZeichnungsNameNachNummer(0).isEmpty());
    ZeichnungenLöschen();
    EXPECT_EQ(AnzahlZeichnungen(), QStringLiteral("0"));
}

TEST_F(Zeichnungsraum, ListeSortiertNachZeichencode)
{
    zeile("b", "Kugel", "1");
    zeile("A", "Kugel", "1");
    zeile("b", "Kugel", "1");
    // Names appear once each, after "<Leer>", sorted by character code, so upper-case "A" comes
    // before "b".
    EXPECT_EQ(ListeZeichnungen(), QStringLiteral("<Leer>;A;b"));
}

TEST_F(Zeichnungsraum, ZweiObjekteGleicherZeichnungUndEinPfeil)
{
    zeile("Kiste", "Polygon", "0;0;0;2;0;0;2;1;0");
    zeile("Kiste", "'Kommentar", "@");
    zeile("Kiste", "Polygon", "0;0;1;0;3;1;0;3;-1");
    zeile("Vektor", "Polygon", "0;0;0;1;0;0;0;1;0;0;0;1");
    for (const char* name : {"A", "B"}) {
        cObjekt& o = objekt(name);
        o.ZeichnungsName = QStringLiteral("Kiste");
        o.setFarbeRot(10);
        o.setFarbeGrün(20);
        o.setFarbeBlau(30);
    }
    mVektorraum::ErzeugeVektor(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("v"), 1,
                               1, 0, 0, 0, 0, 0, 0);
    ZeichnungenAktualisieren();

    // Bodies are A, B and the arrow. Each Kiste has two polygons of three points, and the arrow
    // has one of four: 2·2+1 = 5 faces and 2·6+4 = 16 points. The comment row adds neither.
    ASSERT_EQ(AnzahlKörper(), 3);
    EXPECT_EQ(AnzahlFlächen(), 5);
    EXPECT_EQ(AnzahlPunkte(), 16);
    EXPECT_EQ(KörperNr(1).Besitzer, 1);
    EXPECT_EQ(KörperNr(2).Besitzer, 2);
    // The arrow's body has owner -1; an object's body has the object's number.
    EXPECT_EQ(KörperNr(3).Besitzer, -1);
    EXPECT_EQ(mVektorraum::Vektor(1)->KörperNummer, 3);
    EXPECT_EQ(KörperNr(2).ErsteFläche, 3);
    EXPECT_EQ(KörperNr(2).LetzteFläche, 4);
    EXPECT_EQ(FlächeNr(4).KörperNummer, 2);
    // Faces 1 to 3 use points 1 to 9, so face 4, B's second polygon, spans points 10 to 12.
    EXPECT_EQ(FlächeNr(4).ErsterPunkt, 10);
    EXPECT_EQ(FlächeNr(4).LetzterPunkt, 12);
    EXPECT_EQ(FlächeNr(4).FarbeGrün, 20.0);
    EXPECT_EQ(FlächeNr(4).Zeichenmodus, 13);
    // Mean of (0,0,0), (2,0,0) and (2,1,0): x = 4/3, y = 1/3.
    EXPECT_DOUBLE_EQ(FlächeNr(1).Mittelpunkt.x, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(FlächeNr(1).Mittelpunkt.y, 1.0 / 3.0);

    const Körper& k = KörperNr(1);
    EXPECT_EQ(k.Minimum.x, 0.0);
    EXPECT_EQ(k.Maximum.x, 2.0);
    // Across both polygons y runs from 0 to 3 and z from -1 to 1, giving extents 3 and 2.
    EXPECT_EQ(k.Abmessung.y, 3.0);
    EXPECT_EQ(k.Minimum.z, -1.0);
    EXPECT_EQ(k.Abmessung.z, 2.0);

    // The evaluation may complete a value; the registry keeps the completed text.
    EXPECT_EQ(Zeichnungen[0].Wert, QStringLiteral("0;0;0;2;0;0;2;1;0;"));
    EXPECT_EQ(Zeichnungen[1].Wert, QStringLiteral("@"));
}

TEST_F(Zeichnungsraum, KörperOhneFlächenUndFlacheZeichnung)
{
    zeile("Flach", "Polygon", "1;1;5;3;1;5;3;4;5");
    objekt("A").ZeichnungsName = QStringLiteral("Fehlt");
    objekt("B").ZeichnungsName = QStringLiteral("Flach");
    mVektorraum::ErzeugeVektor(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("v"), 1,
                               1, 0, 0, 0, 0, 0, 0);
    ZeichnungenAktualisieren();

    // A body without faces keeps a zero minimum and an extent of 0.00001 on every axis.
    for (int n : {1, 3}) { // no drawing "Fehlt", no drawing "Vektor"
        SCOPED_TRACE(n);
        const Körper& k = KörperNr(n);
        EXPECT_EQ(k.ErsteFläche, 0);
        EXPECT_EQ(k.Minimum.x, 0.0);
        EXPECT_EQ(k.Minimum.z, 0.0);
        EXPECT_DOUBLE_EQ(k.Abmessung.x, 0.00001);
        EXPECT_DOUBLE_EQ(k.Abmessung.y, 0.00001);
        EXPECT_DOUBLE_EQ(k.Abmessung.z, 0.00001);
    }
    const Körper& flach = KörperNr(2);
    EXPECT_EQ(flach.ErsteFläche, 1);
    EXPECT_EQ(flach.LetzteFläche, 1);
    // The points span 2 in x and 3 in y; the zero z extent is raised to 0.00001, and the minimum z
    // stays at 5.
    EXPECT_EQ(flach.Abmessung.x, 2.0);
    EXPECT_EQ(flach.Abmessung.y, 3.0);
    EXPECT_NEAR(flach.Abmessung.z, 0.00001, 1e-12);
    EXPECT_EQ(flach.Minimum.z, 5.0);
}

TEST_F(Zeichnungsraum, KameraFindetIhrBezugsobjekt)
{
    objekt("A");
    objekt("B");
    objekt("B");
    ASSERT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Kamera")));
    KameraDaten& kamera = mObjektraum::Kameras.back();
    kamera.BezugsObjekt = QStringLiteral("B");
    ZeichnungenAktualisieren();
    // Objects 2 and 3 are both named B.
    EXPECT_EQ(kamera.BezugsObjektNummer, 3); // the last match wins
    kamera.BezugsObjekt = QStringLiteral("niemand");
    ZeichnungenAktualisieren();
    // An unknown reference name leaves the previously found number in place.
    EXPECT_EQ(kamera.BezugsObjektNummer, 3);
}

TEST_F(Zeichnungsraum, FlächeNurMitKörperUndGültigenPunkten)
{
    const std::array<Raumvektor, 2> p{Raumvektor{1, 2, 3}, Raumvektor{4, 5, 6}};
    // Without any scene body, no face is added.
    FlächeHinzufügen(1, 1, 1, 13, 2, 1, p); // no body yet
    EXPECT_EQ(AnzahlFlächen(), 0);
    objekt("A");
    ZeichnungenAktualisieren();
    FlächeHinzufügen(1, 1, 1, 13, 2, 2, p); // beyond the caller's list
    FlächeHinzufügen(1, 1, 1, 13, 1, 0, p);
    EXPECT_EQ(AnzahlFlächen(), 0);
    // Indices 1 to 2 are accepted: the first point is p[1] with z 6, and the second reads as zero.
    FlächeHinzufügen(1, 1, 1, 5, 1, 2, p);
    ASSERT_EQ(AnzahlFlächen(), 1);
    EXPECT_EQ(PunktNr(1).z, 6.0);
    EXPECT_EQ(PunktNr(2).z, 0.0); // out of range: the zero entry
    EXPECT_EQ(FlächeNr(1).Zeichenmodus, 5);
    // A body number past the end yields an entry whose owner is 0.
    EXPECT_EQ(KörperNr(7).Besitzer, 0);
}

} // namespace
