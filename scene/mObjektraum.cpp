/*
 * Keeps the scene's objects, light sources and cameras in three lists under one shared numbering,
 * and turns names into numbers across them. Creating and copying append to the end of a list and
 * stop at MaxAnzahl, so each count fits the short its counter returns. An object is named by its
 * ObjektName. A light source or camera has no stored name and is named by its place, as
 * "*Lichtquelle2*" or "*Kamera1*": ListeObjekteNeu writes these forms and ObjektNummerErmitteln
 * reads them back.
 */
#include "scene/mObjektraum.h"

#include "platform/Texte.h"


namespace Applikation::mObjektraum {

namespace {

const QString lichtPräfix = QStringLiteral("*Lichtquelle");
const QString kameraPräfix = QStringLiteral("*Kamera");

// The number between a prefix and a closing "*", or 0 when the text has not that form.
int nummerZwischen(const QString& name, const QString& präfix)
{
    // The size test keeps the middle length, size − prefix − 1, from going below zero. For
    // "*Kamera12*" the middle is "12" and the result 12. "*Kamera*" leaves an empty middle, which
    // toInt rejects, so the result is 0.
    if (!name.startsWith(präfix) || !name.endsWith(QLatin1Char('*'))
        || name.size() < präfix.size() + 1)
        return 0;
    bool ok = false;
    const int k = name.mid(präfix.size(), name.size() - präfix.size() - 1).toInt(&ok);
    return ok ? k : 0;
}

// The given first entry, then every object name in list order, joined with ';'. With two objects
// this gives, for example, "<Leer>;Kugel;Stab".
QString objektNamenListe(const QString& erstes)
{
    QString liste = erstes;
    for (const auto& o : Objekte)
        liste += QLatin1Char(';') + o->ObjektName;
    return liste;
}

} // namespace

short AnzahlLichtquellen() { return static_cast<short>(Lichtquellen.size()); }
short AnzahlKameras() { return static_cast<short>(Kameras.size()); }

bool ObjektAnlegen(const QString& Art)
{
    if (Art == QLatin1String("Objekt")) {
        if (Objekte.size() >= static_cast<std::size_t>(MaxAnzahl))
            return false;
        Objekte.push_back(std::make_unique<cObjekt>());
        return true;
    }
    if (Art == QLatin1String("Lichtquelle")) {
        if (Lichtquellen.size() >= static_cast<std::size_t>(MaxAnzahl))
            return false;
        Lichtquellen.emplace_back();
        return true;
    }
    if (Art == QLatin1String("Kamera")) {
        if (Kameras.size() >= static_cast<std::size_t>(MaxAnzahl))
            return false;
        Kameras.emplace_back();
        return true;
    }
    return false;
}

void ObjekteLöschen()
{
    Objekte.clear();
    Lichtquellen.clear();
    Kameras.clear();
}

// Nummer follows the shared numbering: with 3 objects and 2 light sources, 4 and 5 copy a light
// source and 6 copies the first camera. An object copy gets Name and only the fields set below. A
// light source or camera is appended as a whole copy of its record, and Name is not used. A full
// list, or a number outside all three lists, appends nothing.
void ObjektKopieren(short Nummer, const QString& Name)
{
    const int m = AnzahlObjekte();
    const int l = AnzahlLichtquellen();
    const int c = AnzahlKameras();
    if (Nummer >= 1 && Nummer <= m) {
        if (Objekte.size() >= static_cast<std::size_t>(MaxAnzahl))
            return;
        const cObjekt& quelle = *Objekte[static_cast<std::size_t>(Nummer - 1)];
        auto kopie = std::make_unique<cObjekt>();
        kopie->ObjektName = Name;
        kopie->ZeichnungsName = quelle.ZeichnungsName;
        kopie->Berechnung.setHauptModellName(quelle.Berechnung.HauptModellName());
        kopie->Berechnung.setAktuellesTeilModell(quelle.Berechnung.AktuellesTeilModell());
        kopie->GrößePosition = quelle.GrößePosition;
        kopie->GrößeAusdehnung = quelle.GrößeAusdehnung;
        kopie->GrößeRichtung = quelle.GrößeRichtung;
        kopie->GrößeDrehwinkel = quelle.GrößeDrehwinkel;
        kopie->setFarbeRot(quelle.FarbeRot());
        kopie->setFarbeGrün(quelle.FarbeGrün());
        kopie->setFarbeBlau(quelle.FarbeBlau());
        Objekte.push_back(std::move(kopie));
    } else if (Nummer > m && Nummer <= m + l) {
        if (Lichtquellen.size() < static_cast<std::size_t>(MaxAnzahl))
            Lichtquellen.push_back(Lichtquellen[static_cast<std::size_t>(Nummer - m - 1)]);
    } else if (Nummer > m + l && Nummer <= m + l + c) {
        if (Kameras.size() < static_cast<std::size_t>(MaxAnzahl))
            Kameras.push_back(Kameras[static_cast<std::size_t>(Nummer - m - l - 1)]);
    }
}

bool ObjektVorhanden(const QString& Name)
{
    for (const auto& o : Objekte)
        if (o->ObjektName == Name)
            return true;
    return false;
}

// Objects are searched first, and with duplicate names the last match wins. Only a name that no
// object has is tried as a light-source or camera form. With 3 objects and 2 light sources,
// "*Kamera1*" gives 3 + 2 + 1 = 6; a number beyond its list, or any other name, gives 0.
short ObjektNummerErmitteln(const QString& Name)
{
    const int m = AnzahlObjekte();
    int gefunden = 0;
    for (int i = 1; i <= m; ++i)
        if (Objekte[static_cast<std::size_t>(i - 1)]->ObjektName == Name)
            gefunden = i;
    if (gefunden > 0)
        return static_cast<short>(gefunden);
    const int l = AnzahlLichtquellen();
    const int c = AnzahlKameras();
    if (Name.startsWith(lichtPräfix)) {
        const int k = nummerZwischen(Name, lichtPräfix);
        return k >= 1 && k <= l ? static_cast<short>(m + k) : 0;
    }
    if (Name.startsWith(kameraPräfix)) {
        const int k = nummerZwischen(Name, kameraPräfix);
        return k >= 1 && k <= c ? static_cast<short>(m + l + k) : 0;
    }
    return 0;
}

QString ObjektNameErzeugen(const QString& Name)
{
    qsizetype ende = Name.size();
    // Only the digits 0–9 are stripped from the end, so "Kugel12" gives the stem "Kugel". A name
    // made only of digits would leave an empty stem, so it keeps the whole name as its stem.
    while (ende > 0 && Name[ende - 1].isDigit() && Name[ende - 1].unicode() < 128)
        --ende;
    const QString stamm = ende == 0 ? Name : Name.left(ende);
    return Plattform::freierName(stamm, &ObjektVorhanden);
}

QString ListeObjekte()
{
    return ListeSortieren(objektNamenListe(QStringLiteral("<Leer>")));
}

QString ListeObjekteNeu()
{
    // Light sources and cameras are numbered from 1 within their own list, in the form that
    // ObjektNummerErmitteln decodes.
    QString liste = objektNamenListe(QStringLiteral("<Neu>"));
    for (int k = 1; k <= AnzahlLichtquellen(); ++k)
        liste += QLatin1Char(';') + lichtPräfix + QString::number(k) + QLatin1Char('*');
    for (int k = 1; k <= AnzahlKameras(); ++k)
        liste += QLatin1Char(';') + kameraPräfix + QString::number(k) + QLatin1Char('*');
    return ListeSortieren(liste);
}

QString ListeObjekteIntern()
{
    return ListeSortieren(objektNamenListe(QStringLiteral("<Intern>")));
}

QString ListeSortieren(const QString& Liste)
{
    return Plattform::sortierteListe(Liste);
}

void AlleDateiWerteAnwenden()
{
    for (int i = 1; i <= AnzahlObjekte(); ++i)
        Objekt(i)->DateiWerteAnwenden();
}

void AlleMutterObjekteZuweisen()
{
    // Each object is given its current 1-based place in the list as its number.
    for (int i = 1; i <= AnzahlObjekte(); ++i)
        Objekt(i)->Berechnung.MutterObjekteZuweisen(static_cast<short>(i));
}

void AlleReferenzenBestücken()
{
    for (int i = 1; i <= AnzahlObjekte(); ++i)
        Objekt(i)->Berechnung.ReferenzenBestücken(static_cast<short>(i));
}

void ObjektWertZuweisen(short ObjektNummer, short GrößenNummer, const QString& Teil, double Wert)
{
    if (cObjekt* o = Objekt(ObjektNummer))
        o->Berechnung.WertZuweisen(GrößenNummer, Teil, Wert);
}

void zurücksetzen()
{
    ObjekteLöschen();
}

} // namespace Applikation::mObjektraum
