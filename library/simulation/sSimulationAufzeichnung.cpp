// The traffic view's recording and playback: the temporary file of 36-byte records (a head
// record, then per step the values of every quantity of every object and an end record),
// writing, reading at the pace of real time, seeking, resetting, the mode switches and the
// copies to and from ".rec" files.
#include "library/simulation/sSimulation.h"

#include "elements/Dateidialog.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sEingabe.h"
#include "library/simulation/AufzeichnungsPruefung.h"
#include "platform/Dateifilter.h"
#include "platform/Schreibgrund.h"
#include "platform/Temporaerdateien.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "stores/cAufzeichnungsDatei.h"

#include <QFile>
#include <QFileDialog>
#include <cmath>

namespace Quindel {

using Applikation::AufzeichnungsDatensatz;
using Applikation::cAufzeichnungsDatei;

namespace {

qint64 satzNummer(double position)
{
    return static_cast<qint64>(position);
}

} // namespace

// ---- The temporary file ------------------------------------------------------------------------

void sSimulation::TempDateiAnlegen()
{
    // The file replaced is gone even when no new one can be made: its path is not used again.
    TempDateiGrund_.clear();
    TempDateiAufzeichnung_ =
        Plattform::Temporärdateien::anlegen(QStringLiteral("~rec"), TempDateiAufzeichnung_, &TempDateiGrund_);
}

void sSimulation::TempDateiLöschen()
{
    Plattform::Temporärdateien::entfernen(TempDateiAufzeichnung_);
}

void sSimulation::AufzeichnungZurücksetzen()
{
    TempDateiLöschen();
    AufzeichnungsfehlerGemeldet_ = false;
    Schreibposition_ = 1.0;
    Leseposition_ = 1.0;
    AufzeichnungsEnde_ = 0.0;
    ZeitPunkt_ = 0.0;
}

// ---- Writing -----------------------------------------------------------------------------------

void sSimulation::AufzeichnungSchreiben()
{
    if (Objekte_.empty())
        return;
    cAufzeichnungsDatei datei(TempDateiAufzeichnung_);
    datei.öffnen(true);
    // What the step takes back when it cannot be written whole.
    const double positionVorher = Schreibposition_;
    const double zeitVorher = ZeitPunkt_;
    qsizetype sätze = 1;
    for (const auto& o : Objekte_)
        sätze += o->Berechnung->AnzahlGrößen();
    Schritt_.beginnen(sätze);
    for (std::size_t i = 0; i < Objekte_.size(); ++i) {
        const cBerechnung& E = *Objekte_[i]->Berechnung;
        for (int j = 1; j <= E.AnzahlGrößen(); ++j) {
            if (Schreibposition_ == 1.0)
                ZeitPunkt_ = 0.0;
            Schreibposition_ += 1.0;
            AufzeichnungsDatensatz s;
            s.Objekt = static_cast<qint16>(i + 1);
            s.Größe = static_cast<qint16>(j);
            s.Zeit = ZeitPunkt_;
            s.X = E.XN(j);
            s.Y = E.YN(j);
            s.Z = E.ZN(j);
            Schritt_.anhängen(s);
            short o = s.Objekt, g = s.Größe;
            DiagrammEinzelwert(o, g, s.X, s.Y, s.Z);
        }
    }
    Schreibposition_ += 1.0;
    Schritt_.anhängen(AufzeichnungsDatensatz{});
    const bool ohneDatei = TempDateiAufzeichnung_.isEmpty();
    if (!datei.schrittSchreiben(satzNummer(positionVorher) + 1, Schritt_, Kopf())
        && (datei.fehlernummer() != 0 || ohneDatei)) {
        // A full disk, or no file that could be made: the step is taken back, the file keeps the
        // steps it had, whole, and the run goes on; the user learns it once, until the recording
        // starts afresh.
        Schreibposition_ = positionVorher;
        ZeitPunkt_ = zeitVorher;
        if (!AufzeichnungsfehlerGemeldet_) {
            AufzeichnungsfehlerGemeldet_ = true;
            FehlerAnzeigen(ohneDatei
                               ? QStringLiteral("Die Aufzeichnungsdatei konnte nicht angelegt werden. ") + TempDateiGrund_
                               : QStringLiteral("Die Aufzeichnung konnte nicht weitergeschrieben werden. ")
                                     + Plattform::Schreibgrund::nachFehlschlag(TempDateiAufzeichnung_,
                                                                               datei.fehlernummer()));
        }
    }
    DiagrammWertübernahme();
}

AufzeichnungsDatensatz sSimulation::Kopf() const
{
    AufzeichnungsDatensatz kopf;
    kopf.Objekt = static_cast<qint16>(std::min<std::size_t>(Objekte_.size(), 32767));
    kopf.Größe = Objekte_.empty() ? 0 : Objekte_.front()->Berechnung->AnzahlGrößen();
    kopf.Zeit = AufzeichnungsEnde_;
    kopf.X = Schreibposition_;
    return kopf;
}

// ---- Reading -----------------------------------------------------------------------------------

void sSimulation::AufzeichnungLesen()
{
    if (Leseposition_ >= Schreibposition_) {
        // An empty recording (nothing behind the head) never restarts itself.
        if (Autoreverse_ && Schreibposition_ > 1.0 && !WiedergabeNeustart_)
            WiedergabeStarten();
        else
            TimerStop();
        return;
    }
    // The next step is read ahead; it is taken over only once its recorded time has come, so
    // the view waits between timer ticks instead of blocking.
    Vorausgelesen_.clear();
    double ziel = 0.0;
    qint64 position = satzNummer(Leseposition_);
    {
        cAufzeichnungsDatei datei(TempDateiAufzeichnung_);
        if (datei.öffnen(false)) {
            AufzeichnungsDatensatz s;
            // Records behind the end of the recording belong to an older one.
            while (position < satzNummer(Schreibposition_) && datei.lesen(position + 1, s)) {
                ++position;
                if (s.Objekt == 0)
                    break;
                Vorausgelesen_.push_back(s);
                ziel = s.Zeit;
            }
        } else {
            position = satzNummer(Schreibposition_);
        }
    }
    const double t = jetzt();
    const double faktor = e_.ZeitFaktor;
    double T = ZeitPunkt_ + (t - LetzteZeit_) * faktor;
    // While the time marker is dragged the step found is shown at once, as is every step
    // without a forward-running clock.
    if (faktor > 0.0 && !ZeitZiehen) {
        if (T < ziel)
            return; // not yet: the same step is read again at the next tick
    } else {
        T = std::max(T, ziel);
    }
    IterationAngepasst_ = (t - LetzteZeit_) * faktor;
    AmpelnNachholen_ = true;
    Leseposition_ = static_cast<double>(position);
    for (AufzeichnungsDatensatz& s : Vorausgelesen_) {
        if (cObjekt* o = Objekt(s.Objekt)) {
            o->Berechnung->setXN(s.Größe, s.X);
            o->Berechnung->setYN(s.Größe, s.Y);
            o->Berechnung->setZN(s.Größe, s.Z);
        }
        short ob = s.Objekt, g = s.Größe;
        DiagrammEinzelwert(ob, g, s.X, s.Y, s.Z);
    }
    ZeitPunkt_ = T;
    LetzteZeit_ = t;
    DiagrammWertübernahme();
}

void sSimulation::AufzeichnungSuchen()
{
    Leseposition_ = 1.0;
    cAufzeichnungsDatei datei(TempDateiAufzeichnung_);
    if (datei.öffnen(false)) {
        AufzeichnungsDatensatz s;
        while (Leseposition_ < Schreibposition_) {
            Leseposition_ += 1.0;
            if (!datei.lesen(satzNummer(Leseposition_), s))
                break;
            if (s.Zeit >= ZeitPunkt_ && s.Objekt != 0)
                break;
        }
    }
    Leseposition_ = std::max(1.0, Leseposition_ - 1.0);
    LetzteZeit_ = jetzt();
}

// ---- Mode switches -----------------------------------------------------------------------------

void sSimulation::WiedergabeStarten()
{
    if (AufzeichnungsStatus_ != 1 && Schreibposition_ < Leseposition_)
        return;
    AufzeichnungsStatus_ = 0;
    if (AuswahlZeit_) {
        bool ok = false;
        const double w = Plattform::CDbl(AuswahlZeit_->Wert(), &ok);
        if (ok && w > 1.0)
            AuswahlZeit_->setWert(QStringLiteral("1"));
    }
    WiedergabeNeustart_ = true;
    Neustart();
    WiedergabeNeustart_ = false;
    TimerStart();
}

void sSimulation::AufnahmeStarten()
{
    Schreibposition_ = Leseposition_;
    AufzeichnungsEnde_ = ZeitPunkt_;
    AufzeichnungsStatus_ = 1;
    // The head names the new end at once: a playback started before the next recorded step
    // never shows the records of the old recording behind it.
    if (!Objekte_.empty() && !TempDateiAufzeichnung_.isEmpty() && QFile::exists(TempDateiAufzeichnung_)) {
        cAufzeichnungsDatei datei(TempDateiAufzeichnung_);
        if (datei.öffnen(true))
            datei.schreiben(1, Kopf());
    }
}

void sSimulation::Neustart()
{
    cObjekt* erstes = Objekt(1);
    ZeitPunkt_ = erstes ? erstes->Berechnung->StartX(QStringLiteral("Zeit")) : 0.0;
    if (AufzeichnungsStatus_ == 0) {
        AufzeichnungsDatensatz kopf;
        cAufzeichnungsDatei datei(TempDateiAufzeichnung_);
        if (!datei.öffnen(false) || !datei.lesen(1, kopf))
            kopf = AufzeichnungsDatensatz{};
        Schreibposition_ = kopf.X;
        AufzeichnungsEnde_ = kopf.Zeit;
        Leseposition_ = 1.0;
        ZeitPunkt_ = 0.0;
    } else {
        AufzeichnungZurücksetzen();
        Schreibposition_ = 1.0;
        AufzeichnungsEnde_ = 0.0;
    }
    if (!läuft()) {
        AmpelnSchalten();
        if (AufzeichnungsStatus_ == 1) {
            ObjekteRechnen(0.0);
        } else {
            LetzteZeit_ = jetzt();
            AufzeichnungLesen();
        }
        ZeitPunkt_ = 0.0;
        AnsichtNachführen();
        VektorenAktualisieren();
        KollisionsPrüfung();
        Zeichnen(false);
        Umschalten();
    }
    short anzahl = static_cast<short>(std::min<std::size_t>(Objekte_.size(), 32767));
    short aktOb = 1;
    DiagrammrelevanteÄnderung(anzahl, aktOb);
}

// ---- Copies ------------------------------------------------------------------------------------

QString sSimulation::AufzeichnungKopieren(const QString& von, const QString& nach)
{
    // The copy takes the target's place only when whole.
    return Plattform::Textdatei::kopieren(von, nach);
}

void sSimulation::AufzeichnungSpeichern(const QString& DateiName)
{
    const QString meldung = QStringLiteral("Fehler beim Speichern der Datei.");
    if (DateiName.isEmpty()) {
        FehlerAnzeigen(meldung);
        return;
    }
    // Without a file the reason is the one the run was told.
    if (TempDateiAufzeichnung_.isEmpty() && !TempDateiGrund_.isEmpty()) {
        FehlerAnzeigen(meldung + u'\n' + cAufzeichnungsDatei::nichtAngelegt(TempDateiGrund_));
        return;
    }
    if (!QFile::exists(TempDateiAufzeichnung_)) {
        FehlerAnzeigen(meldung);
        return;
    }
    if (const QString grund = AufzeichnungKopieren(TempDateiAufzeichnung_, DateiName); !grund.isEmpty())
        FehlerAnzeigen(meldung + u' ' + mBerechnung::Speicherhinweis(grund, false));
}

void sSimulation::AufzeichnungÖffnen(const QString& DateiName)
{
    if (!AufzeichnungGültig(DateiName) || !AufzeichnungKopieren(DateiName, TempDateiAufzeichnung_).isEmpty())
        FehlerAnzeigen(QString::fromUtf16(u"Fehler beim Öffnen der Datei."));
}

QString sSimulation::dateiWählen(bool speichern, const QString& titel, const QString& filter)
{
    if (DateiDialog)
        return DateiDialog(speichern, titel, filter);
    QFileDialog f(this, titel, e_.Pfad, Plattform::dateiFilter(filter));
    Applikation::Dateidialog::einrichten(f);
    f.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    f.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    f.setDefaultSuffix(QStringLiteral("rec"));
    if (f.exec() != QDialog::Accepted || f.selectedFiles().isEmpty())
        return {};
    return f.selectedFiles().front();
}

void sSimulation::AufzeichnungSpeichernMitDialog()
{
    const QString name = dateiWählen(true, QStringLiteral("Aufzeichnung Speichern"),
                                     QStringLiteral("Aufzeichnungen (*.rec)|*.rec"));
    if (!name.isEmpty())
        AufzeichnungSpeichern(name);
}

void sSimulation::AufzeichnungÖffnenMitDialog()
{
    const QString name =
        dateiWählen(false, QString::fromUtf16(u"Diagramm Öffnen"), QStringLiteral("Aufzeichnung (*.rec)|*.rec"));
    if (!name.isEmpty())
        AufzeichnungÖffnen(name);
}

} // namespace Quindel
