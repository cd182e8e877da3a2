// Scene geometry: bodies, faces and points rebuilt from the drawings.
#include "scene/mZeichnungsraum.h"

#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"

namespace Applikation::mZeichnungsraum {

namespace {

void körperAnfügen(int besitzer)
{
    Körper k;
    k.Besitzer = besitzer;
    KörperListe.push_back(k);
}

double& achse(Raumvektor& v, int a)
{
    return a == 0 ? v.x : (a == 1 ? v.y : v.z);
}

} // namespace

int AnzahlKörper()
{
    return static_cast<int>(KörperListe.size()) - 1;
}

int AnzahlFlächen()
{
    return static_cast<int>(Flächen.size()) - 1;
}

int AnzahlPunkte()
{
    return static_cast<int>(Punkte.size()) - 1;
}

Körper& KörperNr(int n)
{
    // The zero entry is handed out for any number out of range; a caller writing into it is
    // undone by the next look-up.
    if (n < 1 || n > AnzahlKörper()) {
        KörperListe[0] = Körper{};
        return KörperListe[0];
    }
    return KörperListe[static_cast<std::size_t>(n)];
}

const Fläche& FlächeNr(int n)
{
    return Flächen[n < 1 || n > AnzahlFlächen() ? 0 : static_cast<std::size_t>(n)];
}

const Raumvektor& PunktNr(int n)
{
    return Punkte[n < 1 || n > AnzahlPunkte() ? 0 : static_cast<std::size_t>(n)];
}

void ZeichnungenAktualisieren()
{
    KörperListe.assign(1, Körper{});
    Flächen.assign(1, Fläche{});
    Punkte.assign(1, Raumvektor{});

    const int m = mObjektraum::AnzahlObjekte();
    for (int k = 1; k <= m; ++k) {
        körperAnfügen(k);
        ZeichnungAufbauen(mObjektraum::Objekt(k)->ZeichnungsName);
    }
    const int v = mVektorraum::AnzahlVektoren();
    for (int j = 1; j <= v; ++j) {
        körperAnfügen(-j);
        mVektorraum::Vektor(j)->KörperNummer = static_cast<short>(AnzahlKörper());
        ZeichnungAufbauen(QStringLiteral("Vektor"));
    }
    for (KameraDaten& kamera : mObjektraum::Kameras)
        for (int k = 1; k <= m; ++k)
            if (mObjektraum::Objekt(k)->ObjektName == kamera.BezugsObjekt)
                kamera.BezugsObjektNummer = static_cast<short>(k);

    FlächenMittelpunkte();
    KörperAbmessungen();
}

void ZeichnungAufbauen(const QString& Name)
{
    if (!ZeichnungsZeileAuswerten)
        return;
    // By index: the evaluation may append to the registry's neighbours but not reorder it.
    for (std::size_t i = 0; i < Zeichnungen.size(); ++i)
        if (Zeichnungen[i].ZeichnungsName == Name)
            ZeichnungsZeileAuswerten(Zeichnungen[i].Befehl, Zeichnungen[i].Wert);
}

void FlächeHinzufügen(double Rot, double Grün, double Blau, short Zeichenmodus, int Anzahl,
                      int Erster, std::span<const Raumvektor> Quelle)
{
    const int körper = AnzahlKörper();
    if (körper < 1 || Anzahl < 0 || Erster < 1
        || static_cast<qsizetype>(Erster - 1) + Anzahl > static_cast<qsizetype>(Quelle.size()))
        return;

    Flächen.push_back(Fläche{});
    const int nummer = AnzahlFlächen();
    Fläche& f = Flächen.back();
    f.KörperNummer = körper;

    Körper& k = KörperListe.back();
    if (k.ErsteFläche == 0)
        k.ErsteFläche = nummer;
    k.LetzteFläche = nummer;

    const int t = AnzahlPunkte();
    Punkte.insert(Punkte.end(), Quelle.begin() + (Erster - 1),
                  Quelle.begin() + (Erster - 1 + Anzahl));

    f.ErsterPunkt = t + 1;
    f.LetzterPunkt = t + Anzahl;
    f.AnzahlPunkte = Anzahl;
    f.FarbeRot = Rot;
    f.FarbeGrün = Grün;
    f.FarbeBlau = Blau;
    f.Zeichenmodus = Zeichenmodus;
}

void FlächenMittelpunkte()
{
    for (std::size_t n = 1; n < Flächen.size(); ++n) {
        Fläche& f = Flächen[n];
        if (f.AnzahlPunkte <= 0)
            continue;
        Raumvektor summe;
        for (int p = f.ErsterPunkt; p <= f.LetzterPunkt; ++p) {
            const Raumvektor& q = PunktNr(p);
            summe.x += q.x;
            summe.y += q.y;
            summe.z += q.z;
        }
        f.Mittelpunkt = {summe.x / f.AnzahlPunkte, summe.y / f.AnzahlPunkte,
                         summe.z / f.AnzahlPunkte};
    }
}

void KörperAbmessungen()
{
    for (std::size_t n = 1; n < KörperListe.size(); ++n) {
        Körper& k = KörperListe[n];
        k.Minimum = {99999.0, 99999.0, 99999.0};
        k.Maximum = {-99999.0, -99999.0, -99999.0};
        for (int fl = k.ErsteFläche; fl <= k.LetzteFläche; ++fl) {
            // A body without faces is measured over face 0, whose run is point 0, the origin.
            const Fläche& f = FlächeNr(fl);
            for (int p = f.ErsterPunkt; p <= f.LetzterPunkt; ++p) {
                Raumvektor q = PunktNr(p);
                for (int a = 0; a < 3; ++a) {
                    if (achse(k.Minimum, a) > achse(q, a))
                        achse(k.Minimum, a) = achse(q, a);
                    if (achse(k.Maximum, a) < achse(q, a))
                        achse(k.Maximum, a) = achse(q, a);
                }
            }
        }
        for (int a = 0; a < 3; ++a) {
            if (achse(k.Maximum, a) == achse(k.Minimum, a))
                achse(k.Maximum, a) += 0.00001;
            achse(k.Abmessung, a) = achse(k.Maximum, a) - achse(k.Minimum, a);
        }
    }
}

} // namespace Applikation::mZeichnungsraum
