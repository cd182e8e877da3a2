// Scene geometry: bodies, faces and points rebuilt from the drawings.
#include "scene/mZeichnungsraum.h"
#include "scene/mZeichnungsraumIntern.h"

#include "platform/Meldungsliste.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "stores/mAblaufsteuerungZustand.h"

#include <QHash>
#include <QSet>

namespace Applikation::mZeichnungsraum {

namespace {

constexpr int Grenze = mObjektraum::MaxAnzahl; // the 16-bit counts of bodies, faces and points
constexpr int WertZeichen = 60;                // characters of a value a report shows

// Texts reported since the registry was last emptied, and those the next report shows.
QSet<QString> gemeldet;
QStringList offen;
// Set when a list was full; the rest of the rebuild appends nothing more to it.
bool flächenVoll = false;

QString grenzText(const char* was)
{
    return QStringLiteral("Die Zeichnungen ergeben mehr als ") + QString::number(Grenze)
           + QLatin1Char(' ') + QString::fromUtf8(was)
           + QStringLiteral("; der Rest der Szene wird nicht gezeichnet.");
}

bool körperAnfügen(int besitzer)
{
    if (AnzahlKörper() >= Grenze) {
        intern::fehlerVermerken(QStringLiteral("Die Szene hat mehr als ") + QString::number(Grenze)
                                + QStringLiteral(" Objekte und Vektoren; die übrigen werden nicht gezeichnet."));
        return false;
    }
    Körper k;
    k.Besitzer = besitzer;
    KörperListe.push_back(k);
    return true;
}

// Shows what this rebuild found that was not reported before, in one message.
void fehlerMelden()
{
    if (offen.isEmpty())
        return;
    const QString text = Plattform::meldungenBegrenzen(offen).join(QLatin1Char('\n'));
    offen.clear();
    if (mAblaufsteuerung::Hauptfenster.FehlerAnzeigen)
        mAblaufsteuerung::Hauptfenster.FehlerAnzeigen(text);
}

// Evaluates one registry line into the current body. A line with a fault is reported once,
// whether it was drawn with the numbers in force or not at all; its text stays as the user
// wrote it.
void zeileAufbauen(ZeichnungsZeile& z)
{
    bool gezeichnet = false;
    const QString fehler = ZeichnungsZeileAuswerten(z.Befehl, z.Wert, &gezeichnet);
    if (fehler.isEmpty())
        return;
    // A long value is shown by its beginning; the reason names the fault.
    const QString wert = z.Wert.size() > WertZeichen ? z.Wert.left(WertZeichen) + QStringLiteral("...") : z.Wert;
    intern::fehlerVermerken(QStringLiteral("Die Zeile '") + z.Befehl + QStringLiteral(" = ") + wert
                            + QStringLiteral("' der Zeichnung '") + z.ZeichnungsName
                            + (gezeichnet ? QStringLiteral("' nimmt für einen Wert die zuletzt gelesene Zahl: ")
                                          : QStringLiteral("' wird nicht gezeichnet: "))
                            + fehler + QLatin1Char('.'));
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
    flächenVoll = false;

    // The lines of each drawing, found once for all bodies that use it.
    QHash<QString, std::vector<std::size_t>> zeilen;
    for (std::size_t i = 0; i < Zeichnungen.size(); ++i)
        zeilen[Zeichnungen[i].ZeichnungsName].push_back(i);
    auto aufbauen = [&zeilen](const QString& name) {
        const auto it = zeilen.constFind(name);
        if (it != zeilen.constEnd())
            for (std::size_t i : *it)
                zeileAufbauen(Zeichnungen[i]);
    };

    const int m = mObjektraum::AnzahlObjekte();
    bool voll = false;
    for (int k = 1; k <= m && !voll; ++k) {
        voll = !körperAnfügen(k);
        if (!voll)
            aufbauen(mObjektraum::Objekt(k)->ZeichnungsName);
    }
    const int v = mVektorraum::AnzahlVektoren();
    for (int j = 1; j <= v; ++j) {
        // An arrow without a body keeps the number 0: it is not drawn.
        mVektorraum::Vektor(j)->KörperNummer = 0;
        if (!voll)
            voll = !körperAnfügen(-j);
        if (voll)
            continue;
        mVektorraum::Vektor(j)->KörperNummer = static_cast<short>(AnzahlKörper());
        aufbauen(QStringLiteral("Vektor"));
    }
    for (KameraDaten& kamera : mObjektraum::Kameras)
        for (int k = 1; k <= m; ++k)
            if (mObjektraum::Objekt(k)->ObjektName == kamera.BezugsObjekt)
                kamera.BezugsObjektNummer = static_cast<short>(k);

    FlächenMittelpunkte();
    KörperAbmessungen();
    fehlerMelden();
}

void ZeichnungAufbauen(const QString& Name)
{
    for (ZeichnungsZeile& z : Zeichnungen)
        if (z.ZeichnungsName == Name)
            zeileAufbauen(z);
}

bool FlächeHinzufügen(double Rot, double Grün, double Blau, short Zeichenmodus, int Anzahl,
                      int Erster, std::span<const Raumvektor> Quelle)
{
    const int körper = AnzahlKörper();
    if (körper < 1 || Anzahl < 0 || Erster < 1
        || static_cast<qsizetype>(Erster - 1) + Anzahl > static_cast<qsizetype>(Quelle.size()))
        return false;
    if (flächenVoll)
        return false;
    const bool zuVieleFlächen = AnzahlFlächen() >= Grenze;
    if (zuVieleFlächen || AnzahlPunkte() > Grenze - Anzahl) {
        flächenVoll = true;
        intern::fehlerVermerken(grenzText(zuVieleFlächen ? "Flächen" : "Punkte"));
        return false;
    }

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
    return true;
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

void intern::fehlerVermerken(const QString& text)
{
    if (gemeldet.contains(text))
        return;
    gemeldet.insert(text);
    Zeichnungsfehler.append(text);
    offen.append(text);
}

void intern::fehlerVergessen()
{
    gemeldet.clear();
    offen.clear();
    Zeichnungsfehler.clear();
    flächenVoll = false;
}

} // namespace Applikation::mZeichnungsraum
