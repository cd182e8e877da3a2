// The library's diagram: the point file, the frame, the painting of points and markings, the
// highlight, the bound values and the rebuilding of the picture.
#include "library/modeleditor/cDiagramm.h"

#include "diagram/cDiagramm.h"
#include "diagram/mGrafikraum.h"
#include "library/engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "stores/cAufzeichnungsDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cmath>

namespace Quindel {

namespace mGrafikraum = Applikation::mGrafikraum;

namespace {

// Draws on the diagram's current surface with the library's colour scheme; the routines go
// back to the workbench's colours afterwards.
struct Zeichnen {
    explicit Zeichnen(Plattform::Zeichenfläche* fläche)
    {
        mBerechnung::ZeichenflächeSetzen(fläche);
        mGrafikraum::Farbquelle = &mBerechnung::FarbeAusText;
    }
    ~Zeichnen() { mGrafikraum::Farbquelle = vorher; }
    mGrafikraum::FarbQuelle vorher = mGrafikraum::Farbquelle;
};

} // namespace

// ---- Point file ------------------------------------------------------------------------------

// The record is the workbench's point record, field for field.
static_assert(Diagrammpunkt::Länge == Applikation::Punktsatz::Länge);

void Diagrammpunkt::kodieren(char* ziel) const
{
    Applikation::Punktsatz{Datenreihe, X, Y, Punktart}.kodieren(ziel);
}

Diagrammpunkt Diagrammpunkt::dekodieren(const char* quelle)
{
    const Applikation::Punktsatz p = Applikation::Punktsatz::dekodieren(quelle);
    return {p.Datenreihe, p.X, p.Y, p.Kennung};
}

void cDiagramm::PunktDateiAnlegen()
{
    // A file of its own in the temporary folder, created empty; a file made before goes first.
    PunktDateiLöschen();
    QTemporaryFile datei(QDir::tempPath() + QStringLiteral("/~diaXXXXXX"));
    datei.setAutoRemove(false);
    if (datei.open())
        punktDatei_ = datei.fileName();
}

void cDiagramm::PunktDateiLöschen()
{
    if (!punktDatei_.isEmpty())
        QFile::remove(punktDatei_);
}

bool cDiagramm::PunktDateiSchreiben(qint64 nummer, const Diagrammpunkt& satz)
{
    if (punktDatei_.isEmpty() || nummer < 1)
        return false;
    QFile datei(punktDatei_);
    if (!datei.open(QIODevice::ReadWrite))
        return false;
    char puffer[Diagrammpunkt::Länge];
    satz.kodieren(puffer);
    return datei.seek((nummer - 1) * Diagrammpunkt::Länge)
        && datei.write(puffer, Diagrammpunkt::Länge) == Diagrammpunkt::Länge;
}

void cDiagramm::PunktDateiKopfSchreiben()
{
    PunktDateiSchreiben(1, Diagrammpunkt{0, static_cast<double>(anzahlPunkteGesamt_),
                                         static_cast<double>(anzahlDatenreihen_), 0.0});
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
    markierungenX_.clear();
    markierungenY_.clear();
    for (Datenreihenfelder& r : reihen_) {
        r.MarkierungXAnfang = r.MarkierungXEnde = r.MarkierungYAnfang = r.MarkierungYEnde = 0.0;
        r.MarkierungXStartwert = r.MarkierungYStartwert = 0.0;
    }
}

void cDiagramm::Erstellen()
{
    if (modus_ == 0) {
        PunktDateiLöschen();
        QFile datei(punktDatei_);
        char puffer[Diagrammpunkt::Länge];
        Diagrammpunkt{0, 0.0, static_cast<double>(anzahlDatenreihen_), 0.0}.kodieren(puffer);
        if (punktDatei_.isEmpty() || !datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || datei.write(puffer, Diagrammpunkt::Länge) != Diagrammpunkt::Länge) {
            FehlerAnzeigen(QStringLiteral("Fehler bei der Erstellung des Diagramms."));
            return;
        }
    }
    ZeichenzustandLöschen();
    for (Datenreihenfelder& r : reihen_) {
        r.Unterbrochen = false;
        r.AnzahlPunkteEinzeln = 0;
    }
    neuaufbau_ = true;
    Konstruktion();
}

void cDiagramm::Konstruktion()
{
    for (Datenreihenfelder& r : reihen_)
        FarbenAuflösen(r);
    if (!aktuelleFläche_)
        return;
    Zeichnen z(aktuelleFläche_);
    auto titel = [](const QString& bezeichnung, const QString& einheit) {
        return !bezeichnung.isEmpty() && !einheit.isEmpty() ? bezeichnung + QStringLiteral(" in ") + einheit
                                                            : bezeichnung + einheit;
    };
    mGrafikraum::Achsenkreuz a;
    a.Oben = randOben_;
    a.Links = randLinks_;
    a.Rechts = FlächeRechts();
    a.Unten = FlächeUnten();
    a.Sx = skalenteilX_;
    a.Sy = skalenteilY_;
    a.AchseX = randLinks_ + achsenPositionX_;
    a.AchseY = FlächeUnten() - achsenPositionY_;
    a.Bx = maßstabX_ * skalenteilX_;
    a.By = maßstabY_ * skalenteilY_;
    a.NullX = a.AchseX - ursprungX_ * maßstabX_;
    a.NullY = a.AchseY + ursprungY_ * maßstabY_;
    a.F = markierungsLänge_;
    a.FarbeHintergrund = farbeHintergrund_;
    a.FarbeAchsen = farbeAchsenkreuz_;
    a.FarbeGitter = farbeGitternetz_;
    a.FarbeRahmen = farbeRahmen_;
    a.Titel = titel_;
    a.TitelX = titel(bezeichnungX_, einheitX_);
    a.TitelY = titel(bezeichnungY_, einheitY_);
    a.Schriftname = schriftart_;
    a.Schriftgröße = schriftgröße_;
    a.Druck = static_cast<int>(druckvorgang_);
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
        PunktDateiSchreiben(anzahlPunkteGesamt_ + 1, letzterPunkt_);
    }
    if (!ziehen_.aktiv)
        PunktEintragen(n, x, y, kind);
    reihen_[n].PunktVorhanden = 1;
    if (hervorhebungAktiv_)
        HervorhebungZeichnen();
    Auffrischen();
}

void cDiagramm::PunktEintragen(int s, double x, double y, int art)
{
    if (s < 0 || s >= static_cast<int>(reihen_.size()))
        return;
    Datenreihenfelder& r = reihen_[s];
    Zeichnen z(aktuelleFläche_);
    const double px = XAufFläche(x), py = YAufFläche(y);
    const double lx = XAufFläche(r.LetztesX), ly = YAufFläche(r.LetztesY);
    const double x0 = XAufFläche(0.0), y0 = YAufFläche(0.0);
    const bool außen = px < randLinks_ || px > FlächeRechts() || py < randOben_ || py > FlächeUnten();
    if (außen) {
        r.Unterbrochen = true;
        PunktAußerhalb(x, y);
    } else if (art != 100) {
        const int produkt = static_cast<int>(r.Verbinden) * art;
        const bool verbunden = static_cast<short>(produkt) != 0 && !neuaufbau_ && !r.Unterbrochen;
        if (verbunden)
            mGrafikraum::LinieZeichnen(lx, ly, px, py, r.punktFarbe, r.PunktDicke);
        else
            mGrafikraum::PunktZeichnen(px, py, r.punktFarbe, r.PunktDicke);
        const QColor& c = r.markierungsFarbe;
        const double d = r.PunktDicke;
        switch (art) {
        case 2: mGrafikraum::KreuzZeichnen(px, py, markierungsLänge_, c, d); break;
        case 3:
        case 5:
        case 6: mGrafikraum::HilfslinieSenkrecht(px, y0, py, c, d); break;
        case 4:
        case 7:
        case 8: mGrafikraum::HilfslinieWaagerecht(x0, py, px, c, d); break;
        default: break;
        }
        if (art == 5) {
            r.MarkierungXAnfang = px;
            r.MarkierungXStartwert = x;
        } else if (art == 7) {
            r.MarkierungYAnfang = py;
            r.MarkierungYStartwert = y;
        } else if (art == 6 || art == 8) {
            MarkierungZeichnen(s, art == 6, art == 6 ? x : y, px, py, x0, y0);
        }
        r.Unterbrochen = false;
    } else {
        if (backup_) {
            backup_->setFüllung(Qt::black);
            mGrafikraum::KreisZeichnen(px, py, hervorhebungRadius_, hervorhebungFarbe_, *backup_);
        }
        r.Unterbrochen = false;
    }
    r.LetztesX = x;
    r.LetztesY = y;
    neuaufbau_ = false;
}

void cDiagramm::MarkierungZeichnen(int s, bool inX, double wert, double px, double py, double x0, double y0)
{
    Datenreihenfelder& r = reihen_[s];
    if (inX)
        r.MarkierungXEnde = px;
    else
        r.MarkierungYEnde = py;
    const double anfang = inX ? r.MarkierungXAnfang : r.MarkierungYAnfang;
    const double ende = inX ? r.MarkierungXEnde : r.MarkierungYEnde;
    const double lo = std::min(anfang, ende), hi = std::max(anfang, ende);
    std::vector<Markierungsstrecke>& liste = inX ? markierungenX_ : markierungenY_;
    // The lowest level above every earlier marking whose span overlaps this one.
    double e = 1.0;
    for (const Markierungsstrecke& m : liste) {
        const double a = std::min(m.Anfang, m.Ende), b = std::max(m.Anfang, m.Ende);
        const bool überlappt = (a <= lo && lo < b) || (a < hi && hi <= b) || (lo <= a && hi >= b);
        if (überlappt && e <= m.Ebene)
            e = m.Ebene + 1.0;
    }
    const double start = inX ? r.MarkierungXStartwert : r.MarkierungYStartwert;
    const QString& einheit = inX ? einheitX_ : einheitY_;
    QString text = Plattform::CStr(Plattform::Round(std::abs(wert - start), 2));
    if (!einheit.isEmpty())
        text += QLatin1Char(' ') + einheit;
    const int druck = static_cast<int>(druckvorgang_);
    if (inX)
        mGrafikraum::MarkierungXZeichnen(anfang, ende, y0, e, markierungsLänge_, r.FarbeMarkierungen, r.PunktDicke,
                                         text, schriftgröße_, druck);
    else
        mGrafikraum::MarkierungYZeichnen(anfang, ende, x0, e, markierungsLänge_, r.FarbeMarkierungen, r.PunktDicke,
                                         text, schriftgröße_, druck);
    liste.push_back({anfang, ende, e});
}

// ---- Highlight ---------------------------------------------------------------------------------

void cDiagramm::HervorhebungSetzen(double x, double y, const QString& farbe, double radius)
{
    hervorhebungX_ = x;
    hervorhebungY_ = y;
    hervorhebungFarbe_ = farbe;
    hervorhebungRadius_ = radius;
    hervorhebungAktiv_ = true;
    DiagrammflächeZeigen(false);
    HervorhebungZeichnen();
}

void cDiagramm::HervorhebungLöschen()
{
    hervorhebungAktiv_ = false;
    DiagrammflächeZeigen(true);
}

void cDiagramm::HervorhebungZeichnen()
{
    BackupKopieren();
    // The circle is painted as a point of series 1: its centre becomes that series' last point.
    PunktEintragen(1, hervorhebungX_, hervorhebungY_, 100);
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
        AufzeichnungDurchlaufen([this](short objekt, short größe, double x, double y, double z) {
            if (objekt != 0)
                GebundenEinzelwert(objekt, größe, x, y, z);
            else
                GebundenEinlesen();
        });
    } else if (!WiederherstellenAusPunktDatei() && anzahlPunkteGesamt_ > 1) {
        FehlerAnzeigen(QStringLiteral("Fehler bei der Wiederherstellung des Diagramms."));
    }
    if (hervorhebungAktiv_)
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
        const double art = std::isfinite(p.Punktart) ? p.Punktart : 0.0;
        PunktEintragen(p.Datenreihe, p.X, p.Y, Plattform::CInt(art));
    }
    return vollständig;
}

bool cDiagramm::AufzeichnungDurchlaufen(
    const std::function<void(short objekt, short größe, double x, double y, double z)>& handler)
{
    if (tempDateiAufzeichnung_.isEmpty() || !QFile::exists(tempDateiAufzeichnung_))
        return false;
    // The recording belongs to the data source: it is read from a copy, and the copy goes
    // again however the reading ends.
    const QString kopie = tempDateiAufzeichnung_ + QStringLiteral(".cpy");
    struct Aufräumen {
        QString pfad;
        ~Aufräumen() { QFile::remove(pfad); }
    } aufräumen{kopie};
    QFile::remove(kopie);
    if (!QFile::copy(tempDateiAufzeichnung_, kopie))
        return false;
    Applikation::cAufzeichnungsDatei datei(kopie);
    Applikation::AufzeichnungsDatensatz satz;
    if (!datei.öffnen(false) || !datei.lesen(1, satz))
        return false;
    // The header names the end record of the last step written; records behind it are left
    // over from an earlier, longer recording and the file may end before it.
    if (!(satz.X >= 1.0 && satz.X <= 9.0e15))
        return true;
    const qint64 ende = std::min(static_cast<qint64>(satz.X), datei.anzahl());
    for (qint64 n = 2; n <= ende; ++n) {
        if (!datei.weiterLesen(satz))
            break;
        handler(satz.Objekt, satz.Größe, satz.X, satz.Y, satz.Z);
    }
    return true;
}

// ---- Bound values ------------------------------------------------------------------------------

void cDiagramm::GebundenEinzelwert(int objekt, int größe, double x, double y, double z)
{
    // Component words compared exactly: "X" or "betrag" take nothing.
    auto wert = [&](const QString& teil, double& ziel) {
        if (teil == QLatin1String("x") || teil == QLatin1String("Wert"))
            ziel = x;
        else if (teil == QLatin1String("y"))
            ziel = y;
        else if (teil == QLatin1String("z"))
            ziel = z;
        else if (teil == QLatin1String("Betrag"))
            ziel = std::sqrt(x * x + y * y + z * z);
        else if (teil == QStringLiteral("Richtungswinkel"))
            ziel = mBerechnung::RichtungswinkelBerechnen(x, y);
        else if (teil == QStringLiteral("Höhenwinkel"))
            ziel = mBerechnung::HöhenwinkelBerechnen(x, y, z);
    };
    for (int i = 1; i <= anzahlDatenreihen_ && i < static_cast<int>(reihen_.size()); ++i) {
        Datenreihenbezug& b = reihen_[i].Bezug;
        if (b.ObjektX == objekt && b.GrößeX == größe)
            wert(b.TeilX, b.WertX);
        if (b.ObjektY == objekt && b.GrößeY == größe)
            wert(b.TeilY, b.WertY);
    }
}

void cDiagramm::GebundenEinlesen()
{
    for (int i = 1; i <= anzahlDatenreihen_ && i < static_cast<int>(reihen_.size()); ++i)
        PunktEintragen(i, reihen_[i].Bezug.WertX, reihen_[i].Bezug.WertY, 1);
    if (hervorhebungAktiv_)
        HervorhebungZeichnen();
    // The points went into the picture; the screen shows them at the next repaint.
    Auffrischen();
}

} // namespace Quindel
