// The library's diagram: the point file, the frame, the points handed to the painter, the bound
// values and the rebuilding of the picture.
#include "library/modeleditor/cDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "library/engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "stores/cAufzeichnungsDatei.h"

#include <QFile>
#include <cmath>

namespace Quindel {

namespace mGrafikraum = Applikation::mGrafikraum;

// ---- Point file ------------------------------------------------------------------------------

void cDiagramm::PunktDateiKopfSchreiben()
{
    int nummer = 0;
    if (!Applikation::Punktdatei::schreiben(punktDatei_, 1,
                                            Diagrammpunkt{0, static_cast<double>(anzahlPunkteGesamt_),
                                                          static_cast<double>(anzahlDatenreihen_), 0.0},
                                            &nummer))
        PunktDateiFehler(nummer);
}

void cDiagramm::PunktDateiFehler(int nummer)
{
    // Said once until the diagram starts afresh, not at every point.
    if (punktFehlerGemeldet_ || punktDatei_.isEmpty())
        return;
    punktFehlerGemeldet_ = true;
    FehlerAnzeigen(Applikation::Punktdatei::fehlerText(punktDatei_, nummer));
}

void cDiagramm::ReihenAusKopf(double anzahl)
{
    // The series count of a header, kept to the 16-bit range; arrays too short for it grow as
    // DatenreihenErweitern grows them, so that every series the file names can be drawn.
    const int n = static_cast<int>(std::clamp(anzahl, 0.0, 32767.0));
    if (static_cast<int>(reihen_.size()) < n + 1) {
        const std::size_t vorher = reihen_.size();
        reihen_.resize(static_cast<std::size_t>(n) + 1);
        for (std::size_t i = vorher; i < reihen_.size(); ++i)
            FarbenAuflösen(reihen_[i]);
        reihen_[n].Unterbrochen = true;
        reihen_[n].Verbinden = 1;
    }
    anzahlDatenreihen_ = n;
}

// ---- Start afresh and the frame ----------------------------------------------------------------

void cDiagramm::ZeichenzustandLöschen()
{
    anzahlPunkteGesamt_ = 0;
    MarkierungsstapelLöschen();
    for (Datenreihenfelder& r : reihen_)
        r.MarkierungenLöschen();
}

void cDiagramm::Erstellen()
{
    if (modus_ == 0) {
        Applikation::Punktdatei::löschen(punktDatei_);
        punktFehlerGemeldet_ = false;
        if (!Applikation::Punktdatei::schreiben(punktDatei_, 1,
                                                Diagrammpunkt{0, 0.0, static_cast<double>(anzahlDatenreihen_), 0.0})) {
            FehlerAnzeigen(QStringLiteral("Fehler bei der Erstellung des Diagramms."));
            return;
        }
    }
    ZeichenzustandLöschen();
    for (Datenreihenfelder& r : reihen_) {
        r.Unterbrochen = false;
        r.AnzahlPunkteEinzeln = 0;
    }
    ersterPunktAusstehend_ = true;
    Konstruktion();
}

void cDiagramm::Konstruktion()
{
    for (Datenreihenfelder& r : reihen_)
        FarbenAuflösen(r);
    if (!aktuelleFläche_)
        return;
    mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
    mGrafikraum::Farbwahl farbwahl(&mBerechnung::FarbeAusText);
    mGrafikraum::Achsenkreuz a = Achsenkreuzwerte(FlächeRechts(), FlächeUnten());
    a.Schriftname = schriftart_;
    a.Schriftgröße = schriftgröße_;
    mGrafikraum::AchsenkreuzZeichnen(a);
    Auffrischen();
}

// ---- Points ----------------------------------------------------------------------------------

void cDiagramm::Punkt(int n, double x, double y, long extras)
{
    if (n < 1 || n > 32767)
        return;
    DatenreihenErweitern(n);
    ++anzahlPunkteGesamt_;
    const long art = static_cast<long>(reihen_[n].PunktVorhanden) * extras;
    const short kind = art >= -32768 && art <= 32767 ? static_cast<short>(art) : short(0);
    letzterPunkt_ = Diagrammpunkt{static_cast<short>(n), x, y, static_cast<double>(kind)};
    if (modus_ == 0) {
        PunktDateiKopfSchreiben();
        int nummer = 0;
        if (!punktDatei_.isEmpty()
            && !Applikation::Punktdatei::schreiben(punktDatei_, anzahlPunkteGesamt_ + 1, letzterPunkt_, &nummer)) {
            // The file keeps the points it has, and its head says so.
            --anzahlPunkteGesamt_;
            PunktDateiKopfSchreiben();
            PunktDateiFehler(nummer);
        }
    }
    if (!ziehenAktiv_)
        PunktMalen(n, x, y, kind);
    reihen_[n].PunktVorhanden = 1;
    if (HervorhebungAktiv())
        HervorhebungZeichnen();
    Auffrischen();
}

Applikation::Punktspur* cDiagramm::MalerReihe(int s)
{
    return s >= 0 && s < static_cast<int>(reihen_.size()) ? &reihen_[s] : nullptr;
}

Applikation::Punktmaler::Malrahmen cDiagramm::MalerRahmen() const
{
    return {aktuelleFläche_, backup_, randLinks_, randOben_, FlächeRechts(), FlächeUnten(), markierungslänge_,
            &einheitX_, &einheitY_, schriftgröße_, static_cast<int>(druckvorgang_)};
}

// ---- Rebuilding --------------------------------------------------------------------------------

void cDiagramm::BeiBedarfWiederherstellen()
{
    if (!automatisch_)
        return;
    if (konfigurationLesen_)
        wiederherstellenAusstehend_ = true;
    else
        Wiederherstellen();
}

void cDiagramm::Wiederherstellen()
{
    Rekonstruktion();
    ZeichenzustandLöschen();
    Konstruktion();
    for (int i = 1; i <= anzahlDatenreihen_ && i < static_cast<int>(reihen_.size()); ++i)
        reihen_[i].Unterbrochen = true;
    if (modus_ != 0) {
        Applikation::AufzeichnungDurchlaufen(tempDateiAufzeichnung_, [this](const Applikation::AufzeichnungsDatensatz& s) {
            if (s.Objekt != 0)
                GebundenEinzelwert(s.Objekt, s.Größe, s.X, s.Y, s.Z);
            else
                GebundenEinlesen();
            return true;
        });
    } else if (!WiederherstellenAusPunktDatei() && anzahlPunkteGesamt_ > 1) {
        FehlerAnzeigen(QStringLiteral("Fehler bei der Wiederherstellung des Diagramms."));
    }
    if (HervorhebungAktiv())
        HervorhebungZeichnen();
    Auffrischen();
}

bool cDiagramm::WiederherstellenAusPunktDatei()
{
    QFile datei(punktDatei_);
    char puffer[Diagrammpunkt::Länge];
    if (punktDatei_.isEmpty() || !datei.open(QIODevice::ReadOnly)
        || datei.read(puffer, Diagrammpunkt::Länge) != Diagrammpunkt::Länge)
        return false;
    const Diagrammpunkt kopf = Diagrammpunkt::dekodieren(puffer);
    // The header's counts are checked against what the file can hold: a point count beyond its
    // records is cut to them (and reported once the points there are drawn), a series count is
    // kept to the 16-bit range and the series arrays grow to it.
    const qint64 vorhanden = datei.size() / Diagrammpunkt::Länge - 1;
    const double punkte = std::isfinite(kopf.X) ? Plattform::rundeGerade(kopf.X) : 0.0;
    const double reihen = std::isfinite(kopf.Y) ? Plattform::rundeGerade(kopf.Y) : 0.0;
    bool vollständig = punkte >= 0.0 && punkte <= static_cast<double>(vorhanden);
    anzahlPunkteGesamt_ = static_cast<long>(std::clamp(punkte, 0.0, static_cast<double>(vorhanden)));
    ReihenAusKopf(reihen);
    if (reihen != anzahlDatenreihen_)
        vollständig = false;
    for (long k = 1; k <= anzahlPunkteGesamt_; ++k) {
        if (datei.read(puffer, Diagrammpunkt::Länge) != Diagrammpunkt::Länge)
            return false;
        const Diagrammpunkt p = Diagrammpunkt::dekodieren(puffer);
        // A point of a series the header does not count is not drawn.
        if (p.Datenreihe < 1 || p.Datenreihe > anzahlDatenreihen_)
            continue;
        const double art = std::isfinite(p.Kennung) ? p.Kennung : 0.0;
        PunktMalen(p.Datenreihe, p.X, p.Y, Plattform::CInt(art));
    }
    return vollständig;
}

// ---- Bound values ------------------------------------------------------------------------------

void cDiagramm::GebundenEinzelwert(int objekt, int größe, double x, double y, double z)
{
    for (int i = 1; i <= anzahlDatenreihen_ && i < static_cast<int>(reihen_.size()); ++i) {
        Datenreihenbezug& b = reihen_[i].Bezug;
        if (b.ObjektX == objekt && b.GrößeX == größe)
            Applikation::Teilwert(b.TeilX, x, y, z, Applikation::Höhenachse::Z, b.WertX);
        if (b.ObjektY == objekt && b.GrößeY == größe)
            Applikation::Teilwert(b.TeilY, x, y, z, Applikation::Höhenachse::Z, b.WertY);
    }
}

void cDiagramm::GebundenEinlesen()
{
    for (int i = 1; i <= anzahlDatenreihen_ && i < static_cast<int>(reihen_.size()); ++i)
        PunktMalen(i, reihen_[i].Bezug.WertX, reihen_[i].Bezug.WertY, 1);
    if (HervorhebungAktiv())
        HervorhebungZeichnen();
    // The points went into the picture; the screen shows them at the next repaint.
    Auffrischen();
}

} // namespace Quindel
