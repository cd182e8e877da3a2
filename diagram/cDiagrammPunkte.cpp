// The x-y diagram: the frame, the points handed to the painter, the point file and the bound
// values of the run.
#include "diagram/cDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "stores/cAufzeichnungsDatei.h"
#include "stores/mDefinitionen.h"

#include <QFile>
#include <cmath>

namespace Applikation {

// --- Point file ----------------------------------------------------------------------------------

void cDiagramm::PunktDateiAnlegen()
{
    // Mode 1 draws from the run recording and needs no point file.
    if (modus_ == 1)
        return;
    Punktdatei::anlegen(punktDatei_);
}

void cDiagramm::PunktDateiKopfSchreiben()
{
    // Record 1 is the header: X holds the total point count and Y the number of series. Points
    // follow from record 2, so point k is record k+1.
    Punktsatz kopf;
    kopf.X = static_cast<double>(punkteGesamt_);
    kopf.Y = AnzahlDatenreihen();
    int nummer = 0;
    if (!Punktdatei::schreiben(punktDatei_, 1, kopf, &nummer))
        PunktDateiFehler(nummer);
}

void cDiagramm::PunktDateiFehler(int nummer)
{
    // Said once until the diagram starts afresh, not at every point.
    if (punktFehlerGemeldet_ || punktDatei_.isEmpty())
        return;
    punktFehlerGemeldet_ = true;
    Fehler(Punktdatei::fehlerText(punktDatei_, nummer));
}

// --- Frame and empty diagram ---------------------------------------------------------------------

void cDiagramm::ZeichnungszustandLöschen()
{
    // Resets the count and the marks. The point file itself is not touched.
    punkteGesamt_ = 0;
    MarkierungsstapelLöschen();
    for (Datenreihe& r : reihen_)
        r.MarkierungenLöschen();
}

void cDiagramm::DiagrammErstellen()
{
    // Mode 0 deletes the old file and clears the error flag, so a new failure is reported again.
    // It then writes a header that counts 0 points.
    if (modus_ == 0) {
        Punktdatei::löschen(punktDatei_);
        punkteGesamt_ = 0;
        punktFehlerGemeldet_ = false;
        PunktDateiKopfSchreiben();
    }
    ZeichnungszustandLöschen();
    for (Datenreihe& r : reihen_) {
        r.Unterbrochen = false;
        r.PunkteJeReihe = 0;
    }
    ersterPunktAusstehend_ = true;
    Konstruktion();
}

void cDiagramm::Konstruktion()
{
    // The calculation surface is set even when it is null. Nothing is drawn without a surface.
    mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
    if (!aktuelleFläche_)
        return;
    const mGrafikraum::Achsenkreuz a = Achsenkreuzwerte(Rechtskante(), Unterkante());
    mGrafikraum::AchsenkreuzZeichnen(a);
    Auffrischen();
}

void cDiagramm::BeiBedarfWiederherstellen()
{
    if (automatisch_)
        Wiederherstellen();
}

void cDiagramm::Wiederherstellen()
{
    // The order matters: the drawing state is cleared and the frame drawn before the replay, and
    // the highlight comes after the points so it lies on top of them.
    Rekonstruktion();
    mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
    ZeichnungszustandLöschen();
    Konstruktion();
    for (Datenreihe& r : reihen_)
        r.Unterbrochen = true;
    // Any mode other than 0 or 1 redraws only the frame.
    if (modus_ == 1)
        WiederherstellenAusAufzeichnung();
    else if (modus_ == 0)
        WiederherstellenAusPunktDatei();
    if (HervorhebungAktiv())
        HervorhebungZeichnen();
    Auffrischen();
}

void cDiagramm::WiederherstellenAusAufzeichnung()
{
    if (reihen_.empty())
        return;
    // Without a model-time service the time is 0, so the replay stops after the first value record
    // whose time is not negative.
    const double modellZeit =
        Elementdienste::dienste.ModellZeit ? Elementdienste::dienste.ModellZeit() : 0.0;
    // A step is drawn at its end record; the replay stops after the first value recorded at or
    // beyond the model time, whose step is then not drawn.
    AufzeichnungDurchlaufen(mDefinitionen::TempDateiAufzeichnung, [&](const AufzeichnungsDatensatz& satz) {
        // An object number of 0 ends a step: the values gathered so far are painted and the replay
        // goes on.
        if (satz.Objekt == 0) {
            GebundenEinlesen();
            return true;
        }
        GebundenEinzelwert(satz.Objekt, satz.Größe, satz.X, satz.Y, satz.Z);
        return satz.Zeit < modellZeit;
    });
}

void cDiagramm::WiederherstellenAusPunktDatei()
{
    QFile datei(punktDatei_);
    if (punktDatei_.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return;
    char puffer[Punktsatz::Länge];
    if (datei.read(puffer, Punktsatz::Länge) != Punktsatz::Länge)
        return;
    const Punktsatz kopf = Punktsatz::dekodieren(puffer);
    // Counts from the file are checked before use: a damaged header replays what is there.
    if (!(kopf.X >= 0.0 && kopf.X <= 2147483647.0))
        return;
    punkteGesamt_ = static_cast<long>(kopf.X);
    for (long k = 1; k <= punkteGesamt_; ++k) {
        if (datei.read(puffer, Punktsatz::Länge) != Punktsatz::Länge) {
            // The file ends before its header's count: the picture stays as far as it got.
            if (punkteGesamt_ > 1)
                Fehler(QStringLiteral("Fehler bei der Wiederherstellung des Diagramms."));
            break;
        }
        const Punktsatz p = Punktsatz::dekodieren(puffer);
        // A non-finite id becomes 0 before the conversion to int.
        const double kennung = std::isfinite(p.Kennung) ? p.Kennung : 0.0;
        mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
        PunktMalen(p.Datenreihe, p.X, p.Y, Plattform::CInt(kennung));
    }
}

// --- Points --------------------------------------------------------------------------------------

void cDiagramm::PunktSetzen(int n, double x, double y, int kennung)
{
    // An invalid series number changes nothing, not even the count.
    if (!gültig(n))
        return;
    Datenreihe& r = reihen_[n - 1];
    ++punkteGesamt_;
    // PunktGesetzt is 0 until the series' first point, so that point's id becomes 0. For example,
    // with kennung 1 the first point gets 0 and the second gets 1.
    const int k = kennung * r.PunktGesetzt;
    letzterPunkt_ = Punktsatz{static_cast<short>(n), x, y, static_cast<double>(k)};
    // The header is written with the new count before the point. For example, the third point
    // gives a count of 3 and goes to record 4.
    if (modus_ == 0) {
        PunktDateiKopfSchreiben();
        int nummer = 0;
        // On a failed write the count is taken back and the header rewritten, so the header
        // matches the records actually stored.
        if (!punktDatei_.isEmpty()
            && !Punktdatei::schreiben(punktDatei_, punkteGesamt_ + 1, letzterPunkt_, &nummer)) {
            // The file keeps the points it has, and its head says so.
            --punkteGesamt_;
            PunktDateiKopfSchreiben();
            PunktDateiFehler(nummer);
        }
    }
    // While a move is under way the point is counted and saved but not painted.
    if (!VerschiebungAktiv)
        PunktMalen(n, x, y, k);
    r.PunktGesetzt = 1;
    if (HervorhebungAktiv())
        HervorhebungZeichnen();
    Auffrischen();
}

Punktmaler::Malrahmen cDiagramm::MalerRahmen() const
{
    // The unit texts are passed by address into this element. The printing flag goes over as an
    // int.
    return {aktuelleFläche_, backup_, randLinks_, randOben_, Rechtskante(), Unterkante(), markierungslänge_,
            &einheitX_, &einheitY_, mDefinitionen::SchriftGröße, static_cast<int>(druckvorgang_)};
}

// --- Bound values ----------------------------------------------------------------------------------

void cDiagramm::ZeitschrittAusführen()
{
    auto& d = Elementdienste::dienste;
    // Without a timer service the timer counts as not running.
    const bool läuft = d.ZeitgeberLäuft && d.ZeitgeberLäuft();
    // While recording or running, only the current values are added. Otherwise the whole diagram
    // is redrawn.
    if (mDefinitionen::AufzeichnungsStatus != 0 || läuft)
        GebundenAktuelleWerteÜbernehmen();
    else
        Wiederherstellen();
}

void cDiagramm::GebundenAktuelleWerteÜbernehmen()
{
    auto& d = Elementdienste::dienste;
    if (d.AnzahlObjekte() < 1 || reihen_.empty())
        return;
    for (int i = 1; i <= AnzahlDatenreihen(); ++i) {
        DatenreihenDaten& r = reihen_[i - 1].Daten;
        // A series whose x or y object fails the check is skipped, and its stored values stay as
        // they were.
        if (!objektGültig(r.ObjektNummerX) || !objektGültig(r.ObjektNummerY))
            continue;
        r.WertX = d.GrößenAbfrageN(r.ObjektNummerX, r.GrößenNummerX, r.TeilX);
        r.WertY = d.GrößenAbfrageN(r.ObjektNummerY, r.GrößenNummerY, r.TeilY);
        PunktMalen(i, r.WertX, r.WertY, 1);
    }
    if (HervorhebungAktiv())
        HervorhebungZeichnen();
    Auffrischen();
}

void cDiagramm::GebundenEinzelwert(int objekt, int größe, double x, double y, double z)
{
    for (Datenreihe& r : reihen_) {
        DatenreihenDaten& d = r.Daten;
        // One record can feed both the x and the y of the same series, and also several series.
        // Both calls pass Höhenachse::Y.
        if (d.ObjektNummerX == objekt && d.GrößenNummerX == größe)
            Teilwert(d.TeilX, x, y, z, Höhenachse::Y, d.WertX);
        if (d.ObjektNummerY == objekt && d.GrößenNummerY == größe)
            Teilwert(d.TeilY, x, y, z, Höhenachse::Y, d.WertY);
    }
}

void cDiagramm::GebundenEinlesen()
{
    // Each series is painted at its stored values with id 1. There is no Auffrischen here; the
    // caller Wiederherstellen refreshes at its end.
    for (int i = 1; i <= AnzahlDatenreihen(); ++i)
        PunktMalen(i, reihen_[i - 1].Daten.WertX, reihen_[i - 1].Daten.WertY, 1);
    if (HervorhebungAktiv())
        HervorhebungZeichnen();
}

} // namespace Applikation
