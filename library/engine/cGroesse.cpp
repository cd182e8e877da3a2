/*
 * Implements the computed parts of a model quantity: magnitude and angle views over the current
 * value X, Y, z, moves between that value and its stage copies, a table read from a chapter of a
 * file, and the list of links with an error count. Vektoriell decides on each call whether Y and z
 * take part, so a scalar uses and moves only X. The three table setters share TabelleNeuEinlesen,
 * which rebuilds the rows only once file name, chapter and folder are all set. It reports each
 * failure through the Fehlermeldung event and keeps going instead of stopping. Links and table
 * rows are both capped at MaxAnzahl entries.
 */
#include "library/engine/cGroesse.h"

#include "engine/Tabellenzeile.h"
#include "engine/Wertetabelle.h"
#include "library/engine/mBerechnung.h"
#include "platform/Ordnerdatei.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace Quindel {

// ---- Magnitude and angles --------------------------------------------------------------------

double cGröße::Betrag() const
{
    // Any kind but Vektor counts as scalar, so X comes back with its sign. For a vector, an
    // overflow to infinity or a NaN component yields 0.
    if (Vektoriell != Vektor)
        return X;
    const double b = std::sqrt(X * X + Y * Y + z * z);
    return std::isfinite(b) ? b : 0.0;
}

void cGröße::setBetrag(double wert)
{
    // Example: (3, 4, 0) set to 10 gives m = 5 and f = 2, so the result is (6, 8, 0). A zero,
    // infinite or scalar length falls through to (wert, 0, 0), which also clears Y and z of a
    // scalar.
    const double m = Vektoriell == Vektor ? std::sqrt(X * X + Y * Y + z * z) : 0.0;
    if (m != 0.0 && std::isfinite(m)) {
        const double f = wert / m;
        X *= f;
        Y *= f;
        z *= f;
        return;
    }
    X = wert;
    Y = 0.0;
    z = 0.0;
}

double cGröße::Richtungswinkel() const
{
    return mBerechnung::RichtungswinkelBerechnen(X, Y);
}

void cGröße::setRichtungswinkel(double wert)
{
    // Only the horizontal length is kept: (3, 4) turned to angle 0 becomes (5, 0), and z is left
    // untouched.
    const double r = std::sqrt(X * X + Y * Y);
    X = r * std::cos(wert);
    Y = r * std::sin(wert);
}

double cGröße::Höhenwinkel() const
{
    return mBerechnung::HöhenwinkelBerechnen(X, Y, z);
}

void cGröße::setHöhenwinkel(double wert)
{
    const double r = std::sqrt(X * X + Y * Y + z * z);
    const double waagrecht = std::sqrt(X * X + Y * Y);
    // neu is the new horizontal length. Example: (3, 0, 4) has r = 5, and angle 0 gives neu = 5
    // and z = 0, so X is scaled by 5/3 to 5.
    const double neu = r * std::cos(wert);
    z = r * std::sin(wert);
    // A zero new horizontal length, including that of a zero vector, clears X and Y.
    if (neu == 0.0) {
        X = 0.0;
        Y = 0.0;
    } else if (waagrecht == 0.0) {
        // No horizontal direction to keep: the vector leans towards x.
        X = neu;
        Y = 0.0;
    } else {
        X *= neu / waagrecht;
        Y *= neu / waagrecht;
    }
}

short cGröße::alsNummer(double wert)
{
    if (std::isnan(wert))
        return 0;
    // Clamping before the cast keeps the conversion in range: 40000 becomes 32767 and 2.5 rounds
    // to 2. NaN is mapped to 0 above because clamp cannot order it.
    const double r = Plattform::rundeGerade(std::clamp(wert, -32768.0, 32767.0));
    return static_cast<short>(r);
}

// ---- Stage copies ----------------------------------------------------------------------------

void cGröße::KopieErzeugen(int stufe)
{
    // Kopiezelle limits the stage index. A scalar copies only the first element and leaves Y and z
    // of the copy as they were.
    double* k = Kopiezelle(stufe);
    k[0] = Werte()[0];
    if (Vektoriell == Vektor) {
        k[1] = Werte()[1];
        k[2] = Werte()[2];
    }
}

void cGröße::KopieZurücklesen(int stufe)
{
    const double* k = Kopiezelle(stufe);
    Werte()[0] = k[0];
    if (Vektoriell == Vektor) {
        Werte()[1] = k[1];
        Werte()[2] = k[2];
    }
}

void cGröße::KopieKopieren(int von, int nach)
{
    const double* a = Kopiezelle(von);
    double* b = Kopiezelle(nach);
    b[0] = a[0];
    if (Vektoriell == Vektor) {
        b[1] = a[1];
        b[2] = a[2];
    }
}

// ---- Table -----------------------------------------------------------------------------------

void cGröße::setTabellenDateiName(const QString& text)
{
    TabellenDateiName_ = text;
    TabelleNeuEinlesen();
}

void cGröße::setTabellenKapitel(const QString& text)
{
    TabellenKapitel_ = text;
    TabelleNeuEinlesen();
}

void cGröße::setPfad(const QString& text)
{
    Pfad_ = text;
    TabelleNeuEinlesen();
}

void cGröße::TabelleNeuEinlesen()
{
    // Until all three texts are set, the call does nothing and keeps the rows already held.
    if (TabellenDateiName_.isEmpty() || TabellenKapitel_.isEmpty() || Pfad_.isEmpty())
        return;
    // The rows are cleared before the file is looked up, so a missing file or chapter leaves an
    // empty table rather than the old one.
    TabelleLeeren();
    QString fehler;
    const QString pfad = Plattform::dateiImOrdner(Pfad_, TabellenDateiName_, &fehler);
    if (pfad.isEmpty()) {
        Fehlermeldung(fehler, TabellenDateiName_, QStringLiteral("Datei"));
        return;
    }
    const std::optional<QStringList> zeilen = mBerechnung::KapitelZeilen(pfad, TabellenKapitel_);
    if (!zeilen) {
        Fehlermeldung(QStringLiteral("verursachte einen Fehler beim Lesen des Kapitels `") + TabellenKapitel_
                          + QStringLiteral("´"),
                      pfad, QStringLiteral("Datei"));
        return;
    }
    // The leading number of a side, a point as decimal separator.
    const auto zahl = [](const QString& text, QString& grund) {
        bool überlauf = false;
        const double wert = Plattform::Val(text, &überlauf);
        // An overflow or a non-finite value sets the reason to the overflow text; the value is
        // still returned.
        if (überlauf || !std::isfinite(wert))
            grund = Applikation::Überlauf();
        return wert;
    };
    for (const QString& z : *zeilen) {
        QString fehler;
        const std::optional<Applikation::Tabellenzeile> zeile = Applikation::TabellenzeileLesen(z, zahl, fehler);
        // A row rejected with an empty reason is skipped without a message. Every other failure is
        // reported with the raw line, and reading goes on with the next line.
        if (!zeile) {
            if (!fehler.isEmpty())
                Fehlermeldung(fehler, z, QStringLiteral("Zeile"));
            continue;
        }
        // Insertion fails only when the row limit is reached, and that failure is reported as an
        // overflow of the line.
        if (!setTabellenWert(zeile->Eingang, zeile->Wert))
            Fehlermeldung(QStringLiteral("verursachte den Fehler `Überlauf´"), z, QStringLiteral("Zeile"));
    }
}

double cGröße::TabellenWert(double eingang) const
{
    return Applikation::Wertetabelle::Wert(Eingänge_, Ausgänge_, eingang, Applikation::Wertetabelle::Rundung::ProduktZuerst,
                                           Applikation::Wertetabelle::GleicheEingänge::SpätereZeile);
}

bool cGröße::setTabellenWert(double eingang, double wert)
{
    return Applikation::Wertetabelle::Einfügen(Eingänge_, Ausgänge_, eingang, wert,
                                               static_cast<std::size_t>(MaxAnzahl));
}

void cGröße::TabelleLeeren()
{
    Eingänge_.clear();
    Ausgänge_.clear();
}

// A table's own extremes, whatever their size; the bounds only for an empty table.
namespace {
constexpr auto vonDerErstenZeile = Applikation::Wertetabelle::Extremstart::ErsteZeile;
}

double cGröße::MinX() const { return Applikation::Wertetabelle::Kleinster(Eingänge_, vonDerErstenZeile); }
double cGröße::MinY() const { return Applikation::Wertetabelle::Kleinster(Ausgänge_, vonDerErstenZeile); }
double cGröße::MaxX() const { return Applikation::Wertetabelle::Größter(Eingänge_, vonDerErstenZeile); }
double cGröße::MaxY() const { return Applikation::Wertetabelle::Größter(Ausgänge_, vonDerErstenZeile); }

// ---- Links and errors ------------------------------------------------------------------------

QString cGröße::LinkModellName(int i) const
{
    return i >= 1 && i <= AnzahlExterneLinks() ? Links_[static_cast<std::size_t>(i - 1)].ModellName : QString();
}

short cGröße::LinkModellNummer(int i) const
{
    return i >= 1 && i <= AnzahlExterneLinks() ? Links_[static_cast<std::size_t>(i - 1)].ModellNummer : 0;
}

QString cGröße::LinkGrößenName(int i) const
{
    return i >= 1 && i <= AnzahlExterneLinks() ? Links_[static_cast<std::size_t>(i - 1)].GrößenName : QString();
}

short cGröße::LinkGrößenNummer(int i) const
{
    if (i < 1 || i > AnzahlExterneLinks())
        return 0;
    bool ok = false;
    // The number is stored as text; a text that is not an integer, or lies outside the 16-bit
    // range, reads as 0.
    const int n = Links_[static_cast<std::size_t>(i - 1)].GrößenNummer.toInt(&ok);
    return ok && n >= -32768 && n <= 32767 ? static_cast<short>(n) : 0;
}

int cGröße::LinkRichtung(int i) const
{
    return i >= 1 && i <= AnzahlExterneLinks() ? Links_[static_cast<std::size_t>(i - 1)].Richtung : 0;
}

bool cGröße::LinkHinzufügen(int richtung, const QString& größenName, short größenNummer,
                             const QString& modellName, short modellNummer)
{
    // A duplicate counts as success and is checked before the size limit, so re-adding an existing
    // link to a full list still returns true.
    for (const Link& l : Links_) {
        if (l.GrößenNummer.toInt() == größenNummer && l.GrößenName == größenName && l.ModellName == modellName
            && l.ModellNummer == modellNummer && l.Richtung == richtung)
            return true;
    }
    if (Links_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return false;
    Links_.push_back(Link{modellName, modellNummer, größenName, QString::number(größenNummer), richtung});
    return true;
}

void cGröße::FehlerGefunden()
{
    // The count saturates at MaxAnzahl instead of wrapping the short.
    if (FehlerZahl_ < MaxAnzahl)
        ++FehlerZahl_;
}

} // namespace Quindel
