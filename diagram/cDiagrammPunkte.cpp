// The x-y diagram: the frame, the points with their lines and markings, the highlight, the
// point file and the bound values of the run.
#include "diagram/cDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "stores/cAufzeichnungsDatei.h"
#include "stores/mDefinitionen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace Applikation {

// --- Point file ----------------------------------------------------------------------------------

void Punktsatz::kodieren(char* ziel) const
{
    qToLittleEndian<qint16>(Datenreihe, ziel);
    qToLittleEndian<double>(X, ziel + 2);
    qToLittleEndian<double>(Y, ziel + 10);
    qToLittleEndian<double>(Kennung, ziel + 18);
}

Punktsatz Punktsatz::dekodieren(const char* quelle)
{
    Punktsatz s;
    s.Datenreihe = qFromLittleEndian<qint16>(quelle);
    s.X = qFromLittleEndian<double>(quelle + 2);
    s.Y = qFromLittleEndian<double>(quelle + 10);
    s.Kennung = qFromLittleEndian<double>(quelle + 18);
    return s;
}

void cDiagramm::PunktDateiAnlegen()
{
    if (modus_ == 1)
        return;
    // A file made before (the mode set twice) goes first: temporary files are not left behind.
    PunktDateiLöschen();
    // A file of its own in the temporary folder, created empty, that no other diagram uses.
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

bool cDiagramm::PunktDateiSchreiben(qint64 nummer, const Punktsatz& satz)
{
    if (punktDatei_.isEmpty() || nummer < 1)
        return false;
    QFile datei(punktDatei_);
    if (!datei.open(QIODevice::ReadWrite))
        return false;
    char puffer[Punktsatz::Länge];
    satz.kodieren(puffer);
    return datei.seek((nummer - 1) * Punktsatz::Länge)
        && datei.write(puffer, Punktsatz::Länge) == Punktsatz::Länge;
}

void cDiagramm::PunktDateiKopfSchreiben()
{
    Punktsatz kopf;
    kopf.X = static_cast<double>(punkteGesamt_);
    kopf.Y = AnzahlDatenreihen();
    PunktDateiSchreiben(1, kopf);
}

// --- Frame and empty diagram ---------------------------------------------------------------------

void cDiagramm::ZeichnungszustandLöschen()
{
    punkteGesamt_ = 0;
    stapelX_.clear();
    stapelY_.clear();
    for (Datenreihe& r : reihen_) {
        r.MarkierungAnfangX = r.MarkierungEndeX = r.MarkierungAnfangY = r.MarkierungEndeY = 0.0;
        r.StartwertX = r.StartwertY = 0.0;
    }
}

void cDiagramm::DiagrammErstellen()
{
    if (modus_ == 0) {
        PunktDateiLöschen();
        punkteGesamt_ = 0;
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
    mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
    if (!aktuelleFläche_)
        return;
    auto titel = [](const QString& bezeichnung, const QString& einheit) {
        return (!bezeichnung.isEmpty() && !einheit.isEmpty()) ? bezeichnung + QStringLiteral(" in ") + einheit
                                                              : bezeichnung + einheit;
    };
    mGrafikraum::Achsenkreuz a;
    a.Oben = randOben_;
    a.Links = randLinks_;
    a.Rechts = Rechtskante();
    a.Unten = Unterkante();
    a.Sx = skalenteilX_;
    a.Sy = skalenteilY_;
    a.AchseX = achsenPositionX_ + randLinks_;
    a.AchseY = Unterkante() - achsenPositionY_;
    a.Bx = maßstabX_ * skalenteilX_;
    a.By = maßstabY_ * skalenteilY_;
    a.NullX = a.AchseX - ursprungX_ * maßstabX_;
    a.NullY = a.AchseY + ursprungY_ * maßstabY_;
    a.F = markierungslänge_;
    a.FarbeHintergrund = farbeHintergrund_;
    a.FarbeAchsen = farbeAchsenkreuz_;
    a.FarbeGitter = farbeGitternetz_;
    a.FarbeRahmen = farbeRahmen_;
    a.Titel = titel_;
    a.TitelX = titel(bezeichnungX_, einheitX_);
    a.TitelY = titel(bezeichnungY_, einheitY_);
    a.Druck = static_cast<int>(druckvorgang_);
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
    Rekonstruktion();
    mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
    ZeichnungszustandLöschen();
    Konstruktion();
    for (Datenreihe& r : reihen_)
        r.Unterbrochen = true;
    if (modus_ == 1)
        WiederherstellenAusAufzeichnung();
    else if (modus_ == 0)
        WiederherstellenAusPunktDatei();
    if (hervorhebungAktiv_)
        HervorhebungZeichnen();
    Auffrischen();
}

void cDiagramm::WiederherstellenAusAufzeichnung()
{
    if (reihen_.empty())
        return;
    const double modellZeit =
        Elementdienste::dienste.ModellZeit ? Elementdienste::dienste.ModellZeit() : 0.0;
    // A step is drawn at its end record; the replay stops after the first value recorded at or
    // beyond the model time, whose step is then not drawn.
    AufzeichnungDurchlaufen([&](const AufzeichnungsDatensatz& satz) {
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
        const double kennung = std::isfinite(p.Kennung) ? p.Kennung : 0.0;
        mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
        PunktDarstellen(p.Datenreihe, p.X, p.Y, Plattform::CInt(kennung));
    }
}

// --- Points --------------------------------------------------------------------------------------

void cDiagramm::PunktSetzen(int n, double x, double y, int kennung)
{
    if (!gültig(n))
        return;
    Datenreihe& r = reihen_[n - 1];
    ++punkteGesamt_;
    const int k = kennung * r.PunktGesetzt;
    letzterPunkt_ = Punktsatz{static_cast<short>(n), x, y, static_cast<double>(k)};
    if (modus_ == 0) {
        PunktDateiKopfSchreiben();
        PunktDateiSchreiben(punkteGesamt_ + 1, letzterPunkt_);
    }
    if (!VerschiebungAktiv)
        PunktDarstellen(n, x, y, k);
    r.PunktGesetzt = 1;
    if (hervorhebungAktiv_)
        HervorhebungZeichnen();
    Auffrischen();
}

void cDiagramm::PunktDarstellen(int n, double x, double y, int kennung)
{
    if (!gültig(n))
        return;
    Datenreihe& r = reihen_[n - 1];
    mBerechnung::ZeichenflächeSetzen(aktuelleFläche_);
    const double sx = FlächenX(x), sy = FlächenY(y);
    const double lx = FlächenX(r.LetzterWertX), ly = FlächenY(r.LetzterWertY);
    const bool innen = randLinks_ <= sx && sx <= Rechtskante() && randOben_ <= sy && sy <= Unterkante();
    if (!innen) {
        r.Unterbrochen = true;
        PunktAußerhalb(x, y);
    } else {
        const double dicke = r.Daten.PunktDicke;
        if (kennung != 100) {
            if (r.Daten.Verbinden * kennung != 0 && !ersterPunktAusstehend_ && !r.Unterbrochen)
                mGrafikraum::LinieZeichnen(lx, ly, sx, sy, r.punktFarbe, dicke);
            else
                mGrafikraum::PunktZeichnen(sx, sy, r.punktFarbe, dicke);
        }
        switch (kennung) {
        case 2: mGrafikraum::KreuzZeichnen(sx, sy, markierungslänge_, r.markierungsFarbe, dicke); break;
        case 3:
        case 5:
        case 6: mGrafikraum::HilfslinieSenkrecht(sx, FlächenY(0.0), sy, r.markierungsFarbe, dicke); break;
        case 4:
        case 7:
        case 8: mGrafikraum::HilfslinieWaagerecht(FlächenX(0.0), sy, sx, r.markierungsFarbe, dicke); break;
        default: break;
        }
        if (kennung == 5) {
            r.MarkierungAnfangX = sx;
            r.StartwertX = x;
        } else if (kennung == 7) {
            r.MarkierungAnfangY = sy;
            r.StartwertY = y;
        } else if (kennung == 6) {
            r.MarkierungEndeX = sx;
            MarkierungZeichnen(r, true, x);
        } else if (kennung == 8) {
            r.MarkierungEndeY = sy;
            MarkierungZeichnen(r, false, y);
        } else if (kennung == 100 && backup_) {
            backup_->setFüllung(Qt::black);
            mGrafikraum::KreisZeichnen(sx, sy, hervorhebungRadius_, hervorhebungFarbe_, *backup_);
        }
        r.Unterbrochen = false;
    }
    r.LetzterWertX = x;
    r.LetzterWertY = y;
    ersterPunktAusstehend_ = false;
}

void cDiagramm::MarkierungZeichnen(Datenreihe& r, bool inX, double wert)
{
    const double a = inX ? r.MarkierungAnfangX : r.MarkierungAnfangY;
    const double b = inX ? r.MarkierungEndeX : r.MarkierungEndeY;
    const double lo = a <= b ? a : b, hi = a <= b ? b : a;
    std::vector<Markierung>& stapel = inX ? stapelX_ : stapelY_;
    // The lowest level above every earlier marking that overlaps this one.
    double q = 1.0;
    for (const Markierung& m : stapel) {
        const double ea = std::min(m.Anfang, m.Ende), eb = std::max(m.Anfang, m.Ende);
        const bool überlappt = (ea <= lo && lo < eb) || (ea < hi && hi <= eb) || (lo <= ea && hi >= eb);
        if (überlappt && q <= m.Ebene)
            q = m.Ebene + 1.0;
    }
    const double start = inX ? r.StartwertX : r.StartwertY;
    const QString& einheit = inX ? einheitX_ : einheitY_;
    QString text = Plattform::CStr(Plattform::Round(std::abs(wert - start), 2));
    if (!einheit.isEmpty())
        text += QLatin1Char(' ') + einheit;
    const int größe = mDefinitionen::SchriftGröße;
    const int druck = static_cast<int>(druckvorgang_);
    if (inX)
        mGrafikraum::MarkierungXZeichnen(a, b, FlächenY(0.0), q, markierungslänge_, r.FarbeMarkierungen,
                                         r.Daten.PunktDicke, text, größe, druck);
    else
        mGrafikraum::MarkierungYZeichnen(a, b, FlächenX(0.0), q, markierungslänge_, r.FarbeMarkierungen,
                                         r.Daten.PunktDicke, text, größe, druck);
    stapel.push_back({a, b, q});
}

// --- Highlight -----------------------------------------------------------------------------------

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
    // The circle goes on the copy only: no series' drawing state takes the highlight as a
    // point, and without any series there is nothing else to touch.
    BackupKopieren();
    if (!backup_)
        return;
    const double sx = FlächenX(hervorhebungX_), sy = FlächenY(hervorhebungY_);
    const bool innen = randLinks_ <= sx && sx <= Rechtskante() && randOben_ <= sy && sy <= Unterkante();
    if (!innen)
        return;
    backup_->setFüllung(Qt::black);
    mGrafikraum::KreisZeichnen(sx, sy, hervorhebungRadius_, hervorhebungFarbe_, *backup_);
}

// --- Bound values ----------------------------------------------------------------------------------

void cDiagramm::ZeitschrittAusführen()
{
    auto& d = Elementdienste::dienste;
    const bool läuft = d.ZeitgeberLäuft && d.ZeitgeberLäuft();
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
        if (!objektGültig(r.ObjektNummerX) || !objektGültig(r.ObjektNummerY))
            continue;
        r.WertX = d.GrößenAbfrageN(r.ObjektNummerX, r.GrößenNummerX, r.TeilX);
        r.WertY = d.GrößenAbfrageN(r.ObjektNummerY, r.GrößenNummerY, r.TeilY);
        PunktDarstellen(i, r.WertX, r.WertY, 1);
    }
    if (hervorhebungAktiv_)
        HervorhebungZeichnen();
    Auffrischen();
}

void cDiagramm::GebundenEinzelwert(int objekt, int größe, double x, double y, double z)
{
    // Component words compared exactly: a capital "X" takes no recorded value.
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
    for (Datenreihe& r : reihen_) {
        DatenreihenDaten& d = r.Daten;
        if (d.ObjektNummerX == objekt && d.GrößenNummerX == größe)
            wert(d.TeilX, d.WertX);
        if (d.ObjektNummerY == objekt && d.GrößenNummerY == größe)
            wert(d.TeilY, d.WertY);
    }
}

void cDiagramm::GebundenEinlesen()
{
    for (int i = 1; i <= AnzahlDatenreihen(); ++i)
        PunktDarstellen(i, reihen_[i - 1].Daten.WertX, reihen_[i - 1].Daten.WertY, 1);
    if (hervorhebungAktiv_)
        HervorhebungZeichnen();
}

} // namespace Applikation
